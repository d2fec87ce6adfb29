// Offers the HTTP client and the downloads as commands, so that tests can hold them against the
// fake services directly.
#include "base/stop.h"
#include "bridge/frontend.h"
#include "bridge/states.h"
#include "headless/driver.h"
#include "json/value.h"
#include "net/download.h"

namespace {

using namespace orvel;
using Texts = std::map<std::string, std::string>;

// Each option may be absent. If several bodies are given, the last one tested wins: file over
// form, form over json.
json::Value request(const std::string& url, const json::Value& options) {
  // The empty key is what an absent "method" turns into, which makes GET the default. A method not
  // listed here makes at() throw.
  const std::map<std::string, Method> methods{
      {"", Method::get}, {"POST", Method::post}, {"PUT", Method::put}, {"DELETE", Method::remove}};
  // The texts pass through a sorted map, so headers and form fields come out in key order,
  // whatever order the options had.
  const auto pairs = [&](const char* key) {
    const auto texts = options.value(key, Texts{});
    return TextPairs(texts.begin(), texts.end());
  };
  Request request{
      .method = methods.at(options.value("method", "")), .url = url, .headers = pairs("headers")};
  if (options.contains("json")) request.body = json_body(options["json"]);
  if (options.contains("form")) request.body = form_body(pairs("form"));
  if (options.contains("file"))
    request.body =
        multipart_body({{"kind", "slim"}, {"file", options["file"], "a.png", "image/png"}});
  if (options.contains("limitMs")) request.time_limit = Duration(options["limitMs"].get<int>());

  // The client is built anew for each request because the stall limit belongs to the client, not
  // to the request.
  const auto http = build_http_client({.stall_limit = Duration(options.value("stallMs", 60'000))});
  Response response = http.send(request);
  response.check_status();
  // The pause falls between the response's arrival and the reading of its body, which lets a test
  // see what becomes of a body left waiting.
  sleep_for(Duration(options.value("readAfterMs", 0)));
  return {{"length", json::to_value(response.content_length())}, {"body", response.bytes()}};
}

// Unlike request, this uses the client from the shared state, and it reports each step of the
// batch to the frontend as a "progress" event.
void download(AppState& state, Frontend& frontend, const json::Value& jobs, uint32_t limit) {
  std::vector<Download> downloads;
  for (const auto& job : jobs)
    downloads.push_back(
        {job["url"], job["target"].get<std::string>(), json::as_text(json::member(job, "sha1"))});
  download_batch(state.http_client, downloads, limit, [&](size_t done, size_t total) {
    frontend.emit_event("progress", json::Value{{"done", done}, {"total", total}});
  });
}

}  // namespace

int main() {
  // The names listed with each command stand for the function's parameters in order, leaving out
  // the state and the frontend.
  CommandTable commands;
  commands.add_async("request", request, {"url", "options"});
  commands.add_async("download", download, {"jobs", "limit"});
  return run_headless(std::move(commands));
}
