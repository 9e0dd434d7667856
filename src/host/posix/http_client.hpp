/*
 * Keeps a libcurl multi handle and the transfers attached to it, each with its own response body
 * and answer.
 */
#pragma once

#include <curl/curl.h>

#include <list>
#include <optional>

#include "engine/runtime/bytes.hpp"
#include "engine/runtime/connection.hpp"
#include "host/posix/c_handle.hpp"

namespace qm {

/// HTTP requests that advance only in `poll`.
class http_client {
 public:
  http_client();
  ~http_client();

  connection post(const std::string& url, bytes_view form, std::function<void(std::optional<bytes>)> on_done);
  void poll();
  bool busy() const { return !transfers_.empty(); }

 private:
  struct transfer {
    c_handle<CURL, curl_easy_cleanup> handle{curl_easy_init()};
    bytes body;
    reply<std::optional<bytes>> answer;
  };

  void finish(CURL* handle, bool succeeded);

  c_handle<CURLM, curl_multi_cleanup> multi_;
  // A list keeps elements in place, which matters because curl holds the address of each `body`
  // during its transfer.
  std::list<transfer> transfers_;
};

}  // namespace qm
