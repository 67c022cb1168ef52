#include "frontend/ErrorReport.h"

#include "dialogue/RunErrors.h"

#include <new>

std::string ErrorReportOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return ErrorReportText("Out of memory");
    } catch (const std::exception& e) {
        return ErrorReportText(ErrorMessage(e));
    } catch (...) {
        return ErrorReportText("Unknown exception");
    }
}

std::string BoxedAnswer(std::string_view answer)
{
    // A byte other than 10xxxxxx starts a character; the cut falls before the
    // 301st, so that it never lands inside a sequence.
    std::size_t characters = 0;
    for (std::size_t k = 0; k < answer.size(); ++k)
        if ((static_cast<unsigned char>(answer[k]) & 0xC0) != 0x80 && ++characters > MaxBoxedAnswerCharacters)
            return std::string(answer.substr(0, k)) + "\u2026";
    return std::string(answer);
}

std::string BoxedErrorReportOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const EConvertError& e) {
        const std::string& message = e.Message();
        const std::size_t start = e.AnswerStart(), size = e.AnswerSize();
        return ErrorReportText(message.substr(0, start) + BoxedAnswer(std::string_view(message).substr(start, size)) +
                               message.substr(start + size));
    } catch (...) {
        return ErrorReportOf(std::current_exception());
    }
}

void RunReportingErrors(const std::function<void()>& handler, const std::function<void(const std::string&)>& report)
{
    try {
        handler();
    } catch (...) {
        report(BoxedErrorReportOf(std::current_exception()));
    }
}
