/*
 * Renames straight away when nothing has the target's name, and otherwise exchanges both names, in
 * one step or in three renames through a temporary name.
 */
#include "io/swap.h"

#include "base/scope_exit.h"
#include "io/pending_file.h"
#include "platform/exchange.h"

namespace orvel {
namespace {

void exchange_in_steps(const fs::path& fresh, const fs::path& target) {
  const fs::path parked = unique_temporary_path(target.parent_path());
  fs::rename(target, parked);
  // Gives the old content its name back if the next rename throws.
  ScopeExit put_back([&] { fs::rename(parked, target); });
  fs::rename(fresh, target);
  put_back.dismiss();
  attempt([&] { fs::rename(parked, fresh); });
}

}  // namespace

void swap_in(const fs::path& fresh, const fs::path& target) {
  if (!platform::try_file_status(target, platform::Follow::nothing)) {
    fs::rename(fresh, target);
  } else if (!platform::exchange_names(fresh, target)) {
    exchange_in_steps(fresh, target);
  }
}

}  // namespace orvel
