// The function words of English and Turkish that a term neither begins nor ends with.
#pragma once

#include <string>

bool isEnglishFunctionWord(const std::string& word);
bool isTurkishFunctionWord(const std::string& utf8);
