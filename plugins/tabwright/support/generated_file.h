// The files the generator plug-ins write: a name from the model is checked
// before it becomes a path, and the text appears whole or not at all.
#pragma once
#include <string>
#include <string_view>

// True when name may name a file in the current folder: no "/", "%", "<", ">"
// or control character, and at most 199 bytes.
bool isSafeFileName(std::string_view name);

// isSafeFileName, telling standard error "<tool>: refused <what> "<name>": ..."
// when the name is refused.
bool checkFileName(const char* tool, const char* what, std::string_view name);

// Writes text to path whole, or leaves path as it was and tells standard error
// "<tool>: <why>". True when the file was written.
bool writeGeneratedFile(const char* tool, const std::string& path, std::string_view text);

// A name for a message: control characters and bytes above 0x7E as \xHH.
std::string printableName(std::string_view name);
