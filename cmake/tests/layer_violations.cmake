# A layer file as Layers.cmake writes it, for a plug-in whose targets reach
# into another plug-in's folder and into a folder whose name only starts like
# its own; system and generated folders, and its own layer, pass.
set(LAYER plugins/servspec)
set(ALLOWED "${SOURCE_ROOT}/plugins/servspec;${SOURCE_ROOT}/plugins/common;${SOURCE_ROOT}/outside;${SOURCE_ROOT}/common")
set(TARGETS servspec server_idl_writer)
set(USED_BY_servspec "/usr/include;${BINARY_ROOT}/servspec_autogen;${SOURCE_ROOT}/plugins/common/generator;${SOURCE_ROOT}/plugins/servspec")
set(USED_BY_server_idl_writer "${SOURCE_ROOT}/plugins/ifacespec;${SOURCE_ROOT}/plugins/servspecial;${SOURCE_ROOT}/outside/zalcache/flags")
