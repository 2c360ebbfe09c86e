#pragma once
// The command line of the small programs (the benchmarks, the tools, the test programs), read
// from one table of options that gives both the usage and the refusals:
//
//   --help or -h        the usage on stdout, status 0
//   anything else amiss an unknown option, a missing or bad value, a word too many or too few:
//                       one sentence naming it, then the usage, on stderr, status 2
//
// Plain C++ with no Qt, so that the programs read their line before a QApplication exists and
// answer --help where no display can be opened.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvanda::command_line {

// Takes a value into the program's variables. Returns what the value should have been when it
// is refused ("a whole number from 1 to 64"), or an empty text when it is taken.
using Reader = std::function<std::string(std::string_view value)>;

struct Option {
    std::string_view name;   // "--hands"
    std::string_view value;  // the value's name in the usage, "N"; empty for a switch, read as ""
    std::string_view help;
    Reader read;
};

// A word without a dash, taken in the order of the table.
struct Operand {
    std::string_view name;  // "folder", shown as <folder>, or [folder] when it may be left out
    std::string_view help;
    bool required;
    Reader read;
};

struct Program {
    std::string_view name;
    std::string_view summary;  // what the program does, one or more lines
    std::vector<Option> options = {};
    std::vector<Operand> operands = {};
};

// A whole number from `low` to `high`.
template <typename T>
Reader Number(T& into, T low, T high = std::numeric_limits<T>::max()) {
    return [&into, low, high](std::string_view text) -> std::string {
        long long n = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, n);
        if (text.empty() || error != std::errc() || stop != end || std::cmp_less(n, low) || std::cmp_greater(n, high)) {
            if (high == std::numeric_limits<T>::max()) return "a whole number of at least " + std::to_string(low);
            return "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
        }
        into = static_cast<T>(n);
        return {};
    };
}

inline Reader Text(std::string& into) {
    return [&into](std::string_view text) -> std::string {
        if (text.empty()) return "a text that is not empty";
        into = text;
        return {};
    };
}

inline Reader Switch(bool& into) {
    return [&into](std::string_view) -> std::string {
        into = true;
        return {};
    };
}

namespace detail {

inline std::string Cat(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) text += part;
    return text;
}

inline std::string OperandWord(const Operand& operand) {
    return operand.required ? Cat({"<", operand.name, ">"}) : Cat({"[", operand.name, "]"});
}

// One line of the usage's list: the option or operand, padded to the list's column, its help.
inline std::string Row(const std::string& word, std::string_view help, std::size_t column) {
    return Cat({"  ", word, std::string(column - word.size(), ' '), help, "\n"});
}

inline std::string OptionWord(const Option& option) {
    return option.value.empty() ? std::string(option.name) : Cat({option.name, " ", option.value});
}

inline std::string Usage(const Program& program) {
    std::string line = Cat({"usage: ", program.name, program.options.empty() ? "" : " [options]"});
    std::size_t column = std::string_view("-h, --help").size();
    for (const Operand& operand : program.operands) {
        // Appended in two steps: GCC 12 at -O3 takes `" " + string` for an overlapping copy (-Wrestrict).
        line += ' ';
        line += OperandWord(operand);
        column = std::max(column, OperandWord(operand).size());
    }
    for (const Option& option : program.options) column = std::max(column, OptionWord(option).size());
    column += 3;
    std::string text = Cat({line, "\n", program.summary, "\n\n"});
    for (const Operand& operand : program.operands) text += Row(OperandWord(operand), operand.help, column);
    for (const Option& option : program.options) text += Row(OptionWord(option), option.help, column);
    return text + Row("-h, --help", "print this and end", column);
}

inline int Refuse(const Program& program, std::string_view sentence) {
    std::fprintf(stderr, "%s\n\n%s", Cat({program.name, ": ", sentence, "."}).c_str(), Usage(program).c_str());
    return 2;
}

inline const Option* Find(const Program& program, std::string_view name) {
    for (const Option& option : program.options)
        if (option.name == name) return &option;
    return nullptr;
}

// The option at argv[i] and its value, which moves i on; a status when the program ends here.
inline std::optional<int> ReadOption(const Program& program, int argc, char** argv, int& i) {
    const std::string_view word = argv[i];
    const Option* option = Find(program, word);
    if (!option) return Refuse(program, Cat({"unknown option '", word, "'"}));
    std::string_view value;
    if (!option->value.empty()) {
        if (++i == argc) return Refuse(program, Cat({word, " needs a value (", option->value, ")"}));
        value = argv[i];
    }
    const std::string wanted = option->read(value);
    if (wanted.empty()) return std::nullopt;
    return Refuse(program, Cat({word, " takes ", wanted, ", not '", value, "'"}));
}

inline std::optional<int> ReadOperand(const Program& program, std::string_view word, std::size_t& taken) {
    if (taken == program.operands.size()) return Refuse(program, Cat({"unexpected argument '", word, "'"}));
    const Operand& operand = program.operands[taken++];
    const std::string wanted = operand.read(word);
    if (wanted.empty()) return std::nullopt;
    return Refuse(program, Cat({"<", operand.name, "> must be ", wanted, ", not '", word, "'"}));
}

}  // namespace detail

// Reads the command line into the variables the table's readers fill. Returns the status to end
// the program with at once (after --help, or a refusal), or nothing when the program goes on.
inline std::optional<int> Read(const Program& program, int argc, char** argv) {
    std::size_t taken = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--help" || word == "-h") {
            std::fputs(detail::Usage(program).c_str(), stdout);
            return 0;
        }
        const bool option = word.starts_with('-');
        if (const auto end = option ? detail::ReadOption(program, argc, argv, i) : detail::ReadOperand(program, word, taken))
            return end;
    }
    for (; taken < program.operands.size(); ++taken)
        if (program.operands[taken].required)
            return detail::Refuse(program, detail::Cat({"missing <", program.operands[taken].name, ">"}));
    return std::nullopt;
}

}  // namespace corvanda::command_line
