// What the commands that measure against a reference list share: the terms of one half, and the
// cells of their tables by field.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "glossary/glossaryQuality.h"

// The reference's terms, only those of half unless it is empty; says how many it took. False
// with the message printed to err when the file is bad or the half has no term.
bool readReferenceHalf(const std::string& path, const std::string& half,
                       std::vector<ReferenceTerm>& terms, std::FILE* out, std::FILE* err);

double percent(long part, long whole);

// "12 (34.5 %)" in a column of width characters.
void printShare(std::FILE* out, long part, long whole, int width);

// A field label in a column of width letters (UTF-8: "inş." is four letters of five bytes).
void printLabel(std::FILE* out, const std::string& label, int width);
