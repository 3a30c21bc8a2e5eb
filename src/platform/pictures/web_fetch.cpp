/*
 * Downloads web addresses into memory with libcurl, within limits on size and time. Download sets
 * up a request and blocks in Perform, while Receive collects the body piece by piece. Curl
 * failures, oversized bodies and statuses outside 2xx all come back as an error text without a
 * body. WebFetch::Get runs Download on a worker and posts the result to the main loop.
 */
#include "platform/pictures/web_fetch.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include "platform/device/device.hpp"

namespace orlimar {
namespace {

constexpr long kMaxRedirections = 4;
// The longest single wait. Network activity or a wakeup ends it earlier.
constexpr int kPollMilliseconds = 1000;

struct Body {
  std::size_t maxBytes;
  std::string bytes;
};

// The unnamed parameter is the item size, which curl fixes at 1, so `count` is in bytes.
std::size_t Receive(char* data, std::size_t, std::size_t count, void* target) {
  Body& body = *static_cast<Body*>(target);
  // Taking fewer bytes than offered makes curl fail with CURLE_WRITE_ERROR, which Download reports
  // as too large. With a limit of 10 and 8 bytes held, a piece of 3 is refused whole.
  if (body.bytes.size() + count > body.maxBytes) return 0;
  body.bytes.append(data, count);
  return count;
}

// Unlike curl_easy_perform, this gives up the moment it is asked to, so that quitting never waits for the network.
CURLcode Perform(CURL* request, std::stop_token stop) {
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
  if (!multi) return CURLE_FAILED_INIT;
  // Declared after `multi` and so destroyed before it: a late stop request cannot wake a handle
  // that is already cleaned up.
  const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
  curl_multi_add_handle(multi.get(), request);
  int running = 0;
  while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
    curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }
  int remaining = 0;
  const CURLMsg* done = curl_multi_info_read(multi.get(), &remaining);
  // Without a message the transfer did not finish, because of a stop request or a failure of the
  // multi handle.
  const CURLcode code = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), request);
  return code;
}

}  // namespace

FetchResult Download(const std::string& address, FetchLimits limits, std::stop_token stop) {
  if (!IsWebAddress(address)) return {.error = "Not a web address"};
  // A function static is initialised once, even if several workers arrive here together.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
  if (started != CURLE_OK || !request) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};

  Body body{limits.maxBytes};
  curl_easy_setopt(request.get(), CURLOPT_URL, address.c_str());
  curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(request.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(request.get(), CURLOPT_MAXREDIRS, kMaxRedirections);
  curl_easy_setopt(request.get(), CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  // Curl takes 0 as no time limit, so anything that rounds down to 0 becomes 1 ms.
  curl_easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(limits.timeoutSeconds * 1000)));
  // Keeps curl from using signals for its timeouts, which does not work with several threads.
  curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &body);

  const CURLcode code = Perform(request.get(), stop);
  if (code == CURLE_WRITE_ERROR) return {.error = "The answer is too large"};
  if (code != CURLE_OK) return {.error = curl_easy_strerror(code)};
  long status = 0;
  curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
  // Whole-number division keeps the class of the status: 204 gives 2 and passes, 404 gives 4 and
  // is an error.
  if (status / 100 != 2) return {.error = "The server answered " + std::to_string(status)};
  return {.body = std::move(body.bytes)};
}

void WebFetch::Get(const std::string& address, FetchLimits limits, std::function<void(const FetchResult&)> onAnswer) {
  workers.Post([this, address, limits, answer = Guard(std::move(onAnswer))](std::stop_token stop) mutable {
    mainLoop.Post([answer = std::move(answer), result = Download(address, limits, stop)]() mutable { answer(result); });
  });
}

}  // namespace orlimar
