// The short form of a fuzzer, without libFuzzer, which ./check runs: it feeds each file that it is given, and then so
// many damaged forms of each, made by the fuzzer's own mutator if it has one and by changed bytes if not. The damage
// is seeded by the file's place and the form's number, so a failure comes back each time.
//   fuzz-NAME [--mutations N] FOLDER|FILE...
// A fuzzer that prepares inputs of its own puts them into the first folder.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" __attribute__((weak)) size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t capacity,
                                                                unsigned seed);

namespace fs = std::filesystem;

namespace {

constexpr size_t kCapacity = 200'000;

std::string contentsOf(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

std::string damaged(std::string input, unsigned seed) {
  if (LLVMFuzzerCustomMutator) {
    const size_t size = input.size();
    input.resize(std::max(size, kCapacity));
    input.resize(LLVMFuzzerCustomMutator(input.data(), size, input.size(), seed));
    return input;
  }
  std::mt19937 random(seed);
  for (int change = 0; change < 4 && !input.empty(); ++change) {
    const size_t at = random() % input.size();
    switch (random() % 3) {
      case 0: input[at] = static_cast<char>(random()); break;
      case 1: input.erase(at, 1 + random() % 8); break;
      default: input.insert(at, input.substr(at, 1 + random() % 8)); break;
    }
  }
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  int mutations = 0;
  std::vector<fs::path> files;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--mutations" && i + 1 < argc) {
      mutations = std::stoi(argv[++i]);
    } else if (fs::is_directory(argv[i])) {
      for (const auto& entry : fs::directory_iterator(argv[i])) files.push_back(entry.path());
    } else {
      files.emplace_back(argv[i]);
    }
  }
  std::ranges::sort(files);
  for (unsigned place = 0; place < files.size(); ++place) {
    const std::string input = contentsOf(files[place]);
    LLVMFuzzerTestOneInput(input.data(), input.size());
    for (int form = 1; form <= mutations; ++form) {
      const std::string changed = damaged(input, place * 1000 + static_cast<unsigned>(form));
      LLVMFuzzerTestOneInput(changed.data(), changed.size());
    }
  }
  std::cout << files.size() << " inputs and " << files.size() * static_cast<size_t>(mutations)
            << " damaged forms, no finding\n";
  return 0;
}
