// The launcher as it is with an update endpoint and key, which a test makes up as it runs.
#include "platform/system.h"
#include "shell/application.h"

int main() {
  using orvel::platform::environment_variable;
  return orvel::run_app({.endpoint = environment_variable("UPDATE_ENDPOINT").value(),
                         .public_key = environment_variable("UPDATE_KEY").value()});
}
