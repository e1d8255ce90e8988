// Marks a function as one of a plug-in's documented, plain-named exports.
#pragma once

#define PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))
