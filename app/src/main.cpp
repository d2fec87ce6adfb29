/*
 * Starts the application with the configured update endpoint and public key.
 */
#include "config.h"
#include "shell/application.h"

int main() {
  using namespace orvel;
  return run_app({.endpoint = std::string(config::UPDATE_ENDPOINT),
                  .public_key = std::string(config::UPDATE_KEY)});
}
