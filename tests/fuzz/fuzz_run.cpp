// Whole runs fed from bytes, one answer a line, through RunDialogue with a
// scripted host: no crash, no index outside the state (the state's own checks
// and AddressSanitizer watch that), and every run ends either with its closing
// lines, the line count they imply, or exactly one of the run's errors.

#include "dialogue/RunDialogue.h"
#include "dialogue/RunErrors.h"
#include "solver/Extended.h"
#include "solver/SolverState.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

class TByteHost : public THost {
public:
    explicit TByteHost(std::string_view input) : input_(input) {}

    bool Exhausted() const { return input_.empty(); }

    std::string Prompt(const std::string&, const std::string&, const std::string& defaultText) override
    {
        if (input_.empty())
            return defaultText; // "Cancel"
        const std::size_t end = input_.find('\n');
        std::string answer(input_.substr(0, end));
        input_.remove_prefix(end == std::string_view::npos ? input_.size() : end + 1);
        return answer;
    }
    void AppendLine(const std::string& line) override { lines.push_back(line); }

    std::vector<std::string> lines;

private:
    std::string_view input_;
};

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool controlWordSet = (SetExtendedControlWord(), true);
    (void)controlWordSet;
    SolverState = TSolverState{};
    TByteHost host(std::string_view(reinterpret_cast<const char*>(data), size));
    const char* sep = size > 0 && data[0] % 2 ? "," : ".";
    while (!host.Exhausted()) {
        const std::size_t before = host.lines.size();
        try {
            RunDialogue(SolverState, host, sep);
        } catch (const EConvertError&) {
            return 0;
        } catch (const EInvalidOrder&) {
            Check(host.lines.size() == before);
            return 0;
        } catch (const EOverflow&) {
            return 0;
        }
        const std::size_t n = static_cast<std::size_t>(SolverState.n);
        const std::size_t appended = host.lines.size() - before;
        const std::string& last = host.lines.back();
        if (last.starts_with("x["))
            Check(appended == 2 * n * n + 4 * n + 3);
        else
            Check(appended == 2 * n * n + 3 * n + 3 &&
                  (last == "Sistema incompativel." || last == "Sistema compativel e indeterminado. "));
    }
    return 0;
}
