#include "dialogue/RunErrors.h"

std::string ErrorReportText(const std::string& message)
{
    // A UTF-8 text's last byte is below 0x80 only for an ASCII last character,
    // so comparing the byte compares the code point.
    if (!message.empty() && static_cast<unsigned char>(message.back()) <= '.')
        return message;
    return message + ".";
}

std::string ErrorMessage(const std::exception& e)
{
    if (const auto* convert = dynamic_cast<const EConvertError*>(&e))
        return convert->Message();
    return e.what();
}
