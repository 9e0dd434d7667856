/*
 * Runs HTTP posts on one libcurl multi handle. `post` adds a transfer and returns at once; `poll`
 * drops transfers whose answer is no longer wanted, advances the others and passes completed ones
 * to `finish`, which answers with the body or with nothing.
 */
#include "host/posix/http_client.hpp"

#include <algorithm>

namespace qm {
namespace {

constexpr long TIMEOUT_SECONDS = 30;

// libcurl passes 1 as the first size, so the second is the byte count. Returning any other count
// would abort the transfer.
std::size_t append(char* data, std::size_t, std::size_t size, void* body) {
  static_cast<bytes*>(body)->append(data, size);
  return size;
}

}  // namespace

http_client::http_client() : multi_(curl_multi_init()) {}

http_client::~http_client() {
  // Easy handles have to leave the multi handle before the members' destructors clean them up.
  for (const transfer& each : transfers_) curl_multi_remove_handle(multi_.get(), each.handle.get());
}

connection http_client::post(const std::string& url, bytes_view form,
                             std::function<void(std::optional<bytes>)> on_done) {
  transfer& added = transfers_.emplace_back();
  CURL* const handle = added.handle.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  // The size comes first because `CURLOPT_COPYPOSTFIELDS` copies that many bytes, after which
  // `form` may go away.
  curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(form.size()));
  curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, form.empty() ? "" : form.data());
  // A status of 400 or above then counts as a failure.
  curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, append);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &added.body);
  curl_multi_add_handle(multi_.get(), handle);
  return added.answer.bind(std::move(on_done));
}

void http_client::poll() {
  std::erase_if(transfers_, [this](const transfer& each) {
    if (each.answer.wanted()) return false;
    curl_multi_remove_handle(multi_.get(), each.handle.get());
    return true;
  });
  if (!busy()) return;

  int count = 0;
  curl_multi_perform(multi_.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
    if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result == CURLE_OK);
  }
}

void http_client::finish(CURL* handle, bool succeeded) {
  const auto found = std::ranges::find(transfers_, handle, [](const transfer& each) { return each.handle.get(); });
  curl_multi_remove_handle(multi_.get(), handle);
  // Taken out of the list before the answer runs, so the callback finds this request gone from
  // `busy` and may post another.
  transfer done = std::move(*found);
  transfers_.erase(found);
  done.answer(succeeded ? std::optional(std::move(done.body)) : std::nullopt);
}

}  // namespace qm
