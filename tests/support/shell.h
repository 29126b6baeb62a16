// Runs a shell command for a test and gives its standard output; "" when it
// could not be started.
#pragma once

#include <cstdio>
#include <string>

namespace pirol {

inline std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
  }
  return out;
}

}  // namespace pirol
