#include "wordStoreFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "dictionary.h"

const char* const ASIDE_DATE = "2026-12-13";

namespace {

void removeStoreFiles(const std::string& path) {
  for (const char* suffix : {"", "-wal", "-shm"}) std::remove((path + suffix).c_str());
}

}  // namespace

std::string freshStorePath(const std::string& fileName) {
  std::string stem = testing::TempDir() + "lugatix_" + fileName;
  std::string path = stem + ".db";
  removeStoreFiles(path);
  removeStoreFiles(stem + "-" + ASIDE_DATE + ".db");
  for (int counter = 2; counter < 5; ++counter) {
    removeStoreFiles(stem + "-" + ASIDE_DATE + "-" + std::to_string(counter) + ".db");
  }
  return path;
}

void openTestStore(const std::string& path, WordStore& store) {
  std::string reason;
  ASSERT_EQ(WORD_STORE_OPENED, openWordStore(path, DB_BUSY_TIMEOUT_MS, store, reason)) << reason;
}

WordRow makeRow(int kind, const char* headword, int direction, const char* translations,
              std::int64_t count, std::int64_t firstTime, std::int64_t lastTime) {
  WordRow row;
  row.kind = kind;
  row.headword = headword;
  row.direction = direction;
  row.translations = translations;
  row.count = count;
  row.firstTime = firstTime;
  row.lastTime = lastTime;
  return row;
}

std::vector<std::string> describeRows(const std::vector<WordRow>& rows) {
  std::vector<std::string> out;
  for (const WordRow& row : rows) out.push_back(describeRow(row));
  return out;
}

std::vector<std::string> listedRows(WordStore& store, int kind) {
  std::vector<WordRow> rows;
  EXPECT_TRUE(listWords(store, kind, rows)) << store.error;
  return describeRows(rows);
}

std::string describeRow(const WordRow& row) {
  return std::to_string(row.kind) + "|" + row.headword + "|" + std::to_string(row.direction) +
         "|" + row.translations + "|" + std::to_string(row.count) + "|" +
         std::to_string(row.firstTime) + "|" + std::to_string(row.lastTime);
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}
