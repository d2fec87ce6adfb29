#include "platform/credentials.h"

#include <libsecret/secret.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "base/scope_exit.h"
#include "base/stop.h"
#include "config.h"

namespace orvel::platform {
namespace {

using namespace std::chrono_literals;

constexpr Duration PING_LIMIT = 8s;
/// The service may be asking the user for the keyring's password.
constexpr Duration CALL_LIMIT = 2min;
/// Lets a working service finish a secret that is half written when the launcher closes.
constexpr Duration SHUTDOWN_GRACE = 1s;
/// One operation is many calls; after one went unanswered the others do not wait again.
constexpr Duration SILENCE_REMEMBERED = 30s;

const char* const SERVICE = config::PRODUCT_NAME.data();
const SecretSchema SCHEMA = {
    .name = config::IDENTIFIER.data(),
    .flags = SECRET_SCHEMA_DONT_MATCH_NAME,
    .attributes = {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                   {"username", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

std::atomic<Clock::time_point> silent_until;

/// A blocking call into GLib. It owns all it uses, because its caller may stop waiting.
using Step = std::function<std::optional<std::string>(GCancellable*, GError**)>;

struct Call {
  std::unique_ptr<GCancellable, void (*)(gpointer)> cancel{g_cancellable_new(), g_object_unref};
  std::mutex mutex;
  std::condition_variable_any changed;
  bool ended = false;
  std::optional<std::string> result;
  std::optional<std::string> failure;

  void run(const Step& step) {
    g_autoptr(GError) error = nullptr;
    auto value = step(cancel.get(), &error);
    const std::lock_guard lock(mutex);
    result = std::move(value);
    if (error != nullptr) failure = error->message;
    ended = true;
    changed.notify_all();
  }
};

/// The step gets a thread of its own because not every wait inside GLib can be cancelled.
std::optional<std::string> run_within(Duration limit, Step step) {
  const auto call = std::make_shared<Call>();
  std::thread([call, step = std::move(step)] { call->run(step); }).detach();

  std::unique_lock lock(call->mutex);
  const auto ended = [&] { return call->ended; };
  if (!call->changed.wait_for(lock, current_stop_token(), limit, ended) &&
      !call->changed.wait_for(lock, SHUTDOWN_GRACE, ended)) {
    lock.unlock();
    silent_until = Clock::now() + SILENCE_REMEMBERED;
    g_cancellable_cancel(call->cancel.get());
    fail("the credential store does not answer");
  }
  if (call->failure) throw Error("the credential store failed", *call->failure);
  return std::move(call->result);
}

std::optional<std::string> ping(GCancellable* cancel, GError** error) {
  // Kept for good: the connection would otherwise be made anew for every call.
  static std::atomic<GDBusConnection*> bus = nullptr;
  if (bus == nullptr) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, cancel, error);
  if (bus == nullptr) return std::nullopt;
  // By default GLib ends the program when the bus goes away.
  g_dbus_connection_set_exit_on_close(bus, FALSE);
  GVariant* answer = g_dbus_connection_call_sync(
      bus, "org.freedesktop.secrets", "/org/freedesktop/secrets", "org.freedesktop.DBus.Peer",
      "Ping", nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE, -1, cancel, error);
  if (answer != nullptr) g_variant_unref(answer);
  return std::nullopt;
}

/// Only a service that has just shown itself alive is given the long limit.
std::optional<std::string> ask_service(Step step) {
  if (Clock::now() < silent_until.load()) fail("the credential store does not answer");
  run_within(PING_LIMIT, ping);
  return run_within(CALL_LIMIT, std::move(step));
}

}  // namespace

std::optional<std::string> read_credential(const std::string& name) {
  return ask_service([name](GCancellable* cancel, GError** error) {
    gchar* secret = secret_password_lookup_sync(&SCHEMA, cancel, error, "service", SERVICE,
                                                "username", name.c_str(), nullptr);
    const ScopeExit wipe([&] { secret_password_free(secret); });
    return secret != nullptr ? std::optional<std::string>(secret) : std::nullopt;
  });
}

void write_credential(const std::string& name, const std::string& secret) {
  const auto stored = ask_service([name, secret](GCancellable* cancel, GError** error) {
    const std::string label = fmt::format("{}: {}", SERVICE, name);
    const bool done = secret_password_store_sync(&SCHEMA, SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                 secret.c_str(), cancel, error, "service", SERVICE,
                                                 "username", name.c_str(), nullptr);
    return done ? std::optional(name) : std::nullopt;
  });
  if (!stored) fail("the credential store refused the entry");
}

bool delete_credential(const std::string& name) {
  const auto removed = ask_service([name](GCancellable* cancel, GError** error) {
    const bool done = secret_password_clear_sync(&SCHEMA, cancel, error, "service", SERVICE,
                                                 "username", name.c_str(), nullptr);
    return done ? std::optional(name) : std::nullopt;
  });
  return removed.has_value();
}

}  // namespace orvel::platform
