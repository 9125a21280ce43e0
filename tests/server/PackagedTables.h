#pragma once

#include "Json/Value.h"

#include <fstream>
#include <sstream>
#include <string>

/// A table of the built package, as the practice server reads it; null when the file is missing.
inline JsonBox::Value readPackaged(const std::string& path)
{
    std::ifstream file(std::string(TAVROSK_TABLES_DIR) + "/" + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str().empty() ? JsonBox::Value() : JsonBox::Value::parse(text.str());
}
