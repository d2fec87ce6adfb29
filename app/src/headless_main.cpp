/*
 * Entry point without a window: runs all commands through the headless driver.
 */
#include "commands/commands.h"
#include "headless/driver.h"

int main() { return orvel::run_headless(orvel::all_commands()); }
