/*
 * Holds the code examples in docs/architecture.md to the source they quote: each quoted line must
 * occur somewhere in the file that its example names in its first comment.
 */
#include <fstream>
#include <sstream>

#include "platform/runtime/Application.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

namespace fs = std::filesystem;

// Only leading blanks are removed, so an example may be indented differently from its source. A
// file that cannot be opened gives an empty list.
std::vector<std::string> TrimmedLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        const size_t first = line.find_first_not_of(' ');
        lines.push_back(first == std::string::npos ? "" : line.substr(first));
    }
    return lines;
}

using ExamplesTest = EngineTest;

// An example that begins with "// src/FILE: ..." is quoted from that file, so that it cannot name what does not exist.
TEST_F(ExamplesTest, TheArchitecturePageQuotesRealCode) {
    const fs::path root = fs::canonical(Application::AssetFolder()).parent_path();
    const std::vector<std::string> page = TrimmedLines(root / "docs/architecture.md");
    bool inCode = false;
    std::vector<std::string> source;
    std::string sourceName;
    int quoted = 0;
    for (const std::string& line : page) {
        if (line.starts_with("```")) {
            // Only a "```cpp" fence opens a block; the next fence closes it. Dropping the source
            // at either keeps one example's file from being applied to the next.
            inCode = !inCode && line == "```cpp";
            source.clear();
            continue;
        }
        if (!inCode || line.empty()) continue;
        if (line.starts_with("// src/")) {
            // Takes the path between "// " and the colon: "// src/a.h: text" gives "src/a.h".
            sourceName = line.substr(3, line.find(':') - 3);
            source = TrimmedLines(root / sourceName);
            EXPECT_FALSE(source.empty()) << sourceName;
            continue;
        }
        // An example that names no file is not checked.
        if (source.empty()) continue;
        EXPECT_NE(std::ranges::find(source, line), source.end()) << sourceName << " has no line\n" << line;
        ++quoted;
    }
    // Without this, a page that quotes nothing would pass.
    EXPECT_GT(quoted, 0);
}

}  // namespace
}  // namespace tandix
