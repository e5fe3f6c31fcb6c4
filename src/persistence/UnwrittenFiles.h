#pragma once

#include <string>
#include <vector>

// The data files whose latest write failed, kept for the end of the run: a run that leaves one behind did not
// keep everything it meant to, and its exit status says so. A later write of the same file that goes through
// takes the file off again. The list belongs to the process, not to the game's singletons: the run reads it
// after they are dropped, since dropping them may write a file.
namespace sharkpack::unwritten_files {

// `failure` names the file and says why; empty when the write went through.
void noteWrite(const std::string& path, const std::string& failure);
// The failure of each file still unwritten, in the order of their names.
std::vector<std::string> failures();

}  // namespace sharkpack::unwritten_files
