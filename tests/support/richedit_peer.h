// Runs the rich-edit control under Wine ($PIROL_RICHEDIT_PEER is its work
// folder) on a batch list. Test programs running side by side share its one
// Wine prefix, and each stops the Wine server when it is done, which would end
// another's run: they take turns through a lock file in the work folder.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace pirol {

inline int RunRichEditBatch(const std::filesystem::path& work, const std::filesystem::path& batch,
                            const std::filesystem::path& errors) {
  auto quote = [](const std::filesystem::path& p) { return "'" + p.string() + "'"; };
  const int lock = ::open((work / "peer.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lock >= 0) ::flock(lock, LOCK_EX);
  const std::string prefix = "WINEPREFIX=" + quote(work / "prefix");
  const std::string cmd = prefix + " WINEDEBUG=-all LANG=de_DE.UTF-8 /usr/lib/wine/wine64 " +
                          quote(work / "repeer.exe") + " batch " + quote(batch) + " 2>" + quote(errors);
  const int status = std::system(cmd.c_str());
  std::system((prefix + " /usr/lib/wine/wineserver -k 2>/dev/null").c_str());
  if (lock >= 0) ::close(lock);  // closing releases the lock
  return status;
}

}  // namespace pirol
