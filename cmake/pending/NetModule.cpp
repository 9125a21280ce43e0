// Stands in for the request batch until it is written: every error reads as the caller's default text.
#include "Modules/NetModule.h"

std::string NetModule::getErrorText(const JsonBox::Value&, const std::string& defaultText)
{
    return defaultText;
}
