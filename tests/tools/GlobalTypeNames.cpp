// Fails when two files define a class, struct, union or enum of one name in the global namespace:
// both may end up in one program, where the linker takes one for the other without a word.
// Types in a namespace of their own, an anonymous one included, or inside a class or function
// are not looked at. Run as: global_type_names <folder>...
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Token {
    std::string text; // an identifier, a punctuation character, or "\"" for a literal
    int line = 0;
};

bool startsName(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool inName(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The identifiers and punctuation of a source text, without comments, literals' contents and
// preprocessor lines.
std::vector<Token> tokens(const std::string& text)
{
    std::vector<Token> out;
    int line = 1;
    bool lineStart = true;
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            lineStart = true;
            ++i;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (c == '#' && lineStart) {
            // A directive runs to the end of its line and its continuations.
            while (i < n && text[i] != '\n') {
                if (text[i] == '\\' && i + 1 < n && text[i + 1] == '\n') {
                    ++line;
                    ++i;
                }
                ++i;
            }
            continue;
        }
        lineStart = false;
        if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            while (i < n && text[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            i += 2;
            while (i + 1 < n && !(text[i] == '*' && text[i + 1] == '/')) {
                line += text[i] == '\n';
                ++i;
            }
            i += 2;
            continue;
        }
        if (c == 'R' && i + 1 < n && text[i + 1] == '"') {
            // A raw literal: R"delimiter( ... )delimiter"
            const size_t open = text.find('(', i + 2);
            if (open == std::string::npos)
                break;
            const std::string end = ')' + text.substr(i + 2, open - i - 2) + '"';
            const size_t close = text.find(end, open);
            const size_t stop = close == std::string::npos ? n : close + end.size();
            line += int(std::count(text.begin() + long(i), text.begin() + long(stop), '\n'));
            out.push_back({"\"", line});
            i = stop;
            continue;
        }
        if (c == '"' || c == '\'') {
            // A literal: a prefix (u'x', L"x") was read as a name before it, and a quote that
            // separates the digits of a number was read with the number.
            for (++i; i < n && text[i] != c; ++i)
                if (text[i] == '\\')
                    ++i;
            ++i;
            out.push_back({"\"", line});
            continue;
        }
        if (startsName(c)) {
            size_t end = i;
            while (end < n && inName(text[end]))
                ++end;
            out.push_back({text.substr(i, end - i), line});
            i = end;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            while (i < n && (inName(text[i]) || text[i] == '.' || text[i] == '\''))
                ++i;
            out.push_back({"0", line});
            continue;
        }
        out.push_back({std::string(1, c), line});
        ++i;
    }
    return out;
}

bool isClassKey(const std::string& word)
{
    return word == "class" || word == "struct" || word == "union" || word == "enum";
}

// The name a statement head defines as a type at its opening brace, or empty: "struct X {",
// "template <...> class X : Base {", "enum class X : int {", "struct [[nodiscard]] X final {".
std::string definedType(const std::vector<Token>& head)
{
    size_t i = 0;
    if (i < head.size() && head[i].text == "typedef")
        ++i;
    if (i < head.size() && head[i].text == "template") {
        int depth = 0;
        for (++i; i < head.size(); ++i) {
            depth += head[i].text == "<" ? 1 : head[i].text == ">" ? -1 : 0;
            if (depth == 0) {
                ++i;
                break;
            }
        }
    }
    if (i >= head.size() || !isClassKey(head[i].text))
        return {};
    ++i;
    if (i < head.size() && (head[i].text == "class" || head[i].text == "struct"))
        ++i; // enum class, enum struct
    // Attributes and alignment before the name.
    while (i < head.size() && (head[i].text == "[" || head[i].text == "alignas")) {
        const std::string open = head[i].text == "[" ? "[" : "(";
        const std::string close = open == "[" ? "]" : ")";
        if (head[i].text == "alignas")
            ++i;
        int depth = 0;
        for (; i < head.size(); ++i) {
            depth += head[i].text == open ? 1 : head[i].text == close ? -1 : 0;
            if (depth == 0) {
                ++i;
                break;
            }
        }
    }
    if (i >= head.size() || !startsName(head[i].text[0]))
        return {};
    const std::string name = head[i].text;
    ++i;
    if (i == head.size() || head[i].text == "final")
        return name;
    // A base list or an enum's underlying type; a name followed by "::" or "<" is a member or a
    // specialisation defined apart.
    if (head[i].text == ":" && !(i + 1 < head.size() && head[i + 1].text == ":"))
        return name;
    return {};
}

enum class Scope { Global, Other };

struct Definition {
    std::string file;
    int line = 0;
};

void scan(const std::string& file, const std::string& text, std::map<std::string, std::vector<Definition>>& found)
{
    const std::vector<Token> all = tokens(text);
    std::vector<Scope> scopes; // Global for an extern "C" block, which leaves its types global
    std::vector<Token> head;
    std::set<std::string> seen;
    const auto global
        = [&] { return std::all_of(scopes.begin(), scopes.end(), [](Scope s) { return s == Scope::Global; }); };
    for (const Token& token : all) {
        if (token.text == "{") {
            Scope scope = Scope::Other;
            if (!head.empty() && head[0].text == "extern" && head.size() == 2 && head[1].text == "\"")
                scope = Scope::Global;
            else if (global()) {
                const std::string name = definedType(head);
                if (!name.empty() && seen.insert(name).second)
                    found[name].push_back({file, head.front().line});
            }
            scopes.push_back(scope);
            head.clear();
        } else if (token.text == "}") {
            if (!scopes.empty())
                scopes.pop_back();
            head.clear();
        } else if (token.text == ";") {
            head.clear();
        } else {
            head.push_back(token);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::vector<Definition>> found;
    int files = 0;
    for (int a = 1; a < argc; ++a) {
        fs::path root = fs::path(argv[a]).lexically_normal();
        if (!root.has_filename())
            root = root.parent_path();
        std::vector<fs::path> paths;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
                paths.push_back(entry.path());
        }
        std::sort(paths.begin(), paths.end());
        for (const fs::path& path : paths) {
            std::ifstream in(path, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            scan((root.filename() / fs::relative(path, root)).string(), text, found);
            ++files;
        }
    }
    int repeated = 0;
    for (const auto& [name, places] : found) {
        if (places.size() < 2)
            continue;
        ++repeated;
        std::printf("%s is defined in the global namespace %zu times:\n", name.c_str(), places.size());
        for (const Definition& place : places)
            std::printf("  %s:%d\n", place.file.c_str(), place.line);
    }
    if (files == 0) {
        std::printf("No source files found.\n");
        return 1;
    }
    if (repeated > 0) {
        std::printf("Give each its own name, or put it in a namespace (an anonymous one where one file uses it).\n");
        return 1;
    }
    return 0;
}
