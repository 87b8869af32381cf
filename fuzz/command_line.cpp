// The command line: the input is the arguments, separated by NUL bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first argument stands for the program name, as in main.
    std::vector<std::string> args{"stylora"};
    std::string current;
    for (size_t i = 0; i < size; ++i) {
        // A NUL ends an argument even when it is empty: "a", NUL, NUL, "b" gives "a", "" and "b".
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    if (!current.empty()) args.push_back(current);
    if (args.size() > 64) return 0;
    // These pointers look into the strings of args, so args must not change from here on. The
    // closing null is not counted in argc.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto parsed = stylora::app::ParseCommandLine(static_cast<int>(args.size()), argv.data());
    if (!parsed.ok && parsed.exitCode != 0 && parsed.message.empty()) __builtin_trap();  // a refusal says why
    return 0;
}
