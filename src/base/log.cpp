/*
 * Sends messages through one spdlog logger, built on first use, whose dist sink passes them to
 * standard error and, once SetLogFile adds it, to a rotating file. WriteLog checks the level
 * first, so a dropped message is not formatted.
 */
#include "base/log.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>

namespace orlimar {
namespace {

constexpr std::size_t kLogFileBytes = 1 << 20;
// With the current file this bounds the log at about 2 MiB on disk.
constexpr std::size_t kOlderLogFiles = 1;

struct Log {
  Log() {
    sinks->add_sink(console);
    logger.set_level(spdlog::level::warn);
    logger.flush_on(spdlog::level::info);
  }

  spdlog::sink_ptr console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
  std::shared_ptr<spdlog::sinks::dist_sink_mt> sinks = std::make_shared<spdlog::sinks::dist_sink_mt>();
  spdlog::logger logger{"", sinks};
};

Log& TheLog() {
  static Log log;
  return log;
}

spdlog::level::level_enum Convert(LogLevel level) {
  // Indexed by the value of LogLevel, so the order here must match that enum.
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  return kLevels[static_cast<std::size_t>(level)];
}

}  // namespace

void SetLogLevel(LogLevel level) { TheLog().logger.set_level(Convert(level)); }

bool SetLogFile(const std::filesystem::path& file) {
  Log& log = TheLog();
  // Dropping to the console alone first lets go of any earlier file and leaves somewhere for the
  // warning below to go.
  log.sinks->set_sinks({log.console});
  if (file.empty()) return true;
  try {
    log.sinks->add_sink(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, kLogFileBytes, kOlderLogFiles));
    return true;
  } catch (const spdlog::spdlog_ex& error) {
    LogWarning("No log file: {}", error.what());
    return false;
  }
}

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
  spdlog::logger& logger = TheLog().logger;
  if (logger.should_log(Convert(level))) logger.log(Convert(level), fmt::vformat(format, args));
}

}  // namespace orlimar
