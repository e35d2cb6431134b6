#pragma once
#include <ostream>
#include <string>
#include <vector>

// The developer tools' command line: the shared documents of the announcement and the team
// event, the team event's administration and player side, and the game server's test scores.
// Returns the process's exit code; what it reports goes to out, errors to err.
int RunDevTools(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
