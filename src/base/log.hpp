#pragma once

#include <fmt/core.h>

#include <filesystem>

namespace orlimar {

enum class LogLevel { kDebug, kInfo, kWarning, kError };

// Messages below `level` are dropped; at first that is everything below a warning. The log goes to standard error.
void SetLogLevel(LogLevel level);
// Also writes the log to a file of bounded size; an empty path stops that. False if the file cannot be opened.
bool SetLogFile(const std::filesystem::path& file);

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args);

template <typename... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kDebug, format, fmt::make_format_args(args...));
}
template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kInfo, format, fmt::make_format_args(args...));
}
template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kWarning, format, fmt::make_format_args(args...));
}
template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kError, format, fmt::make_format_args(args...));
}

}  // namespace orlimar
