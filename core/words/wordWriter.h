// One thread that writes the user's words, so that a look-up never waits for the disk: the
// window queues a request and goes on; the thread commits it and calls back. Reads go through
// another connection (the store is in WAL mode, so they are not held up by the writes).
#pragma once

#include <cstdint>
#include <string>

#include "wordStore.h"

enum WordAction {
  WORD_RECORD_LOOKUP,
  WORD_TOGGLE_FAVOURITE,
  WORD_REMOVE,
};

struct WordRequest {
  WordAction action = WORD_RECORD_LOOKUP;
  int kind = WORD_HISTORY;  // which list WORD_REMOVE takes the word out of
  std::string headword;     // code page 1254
  int direction = WORD_EN2TR;
  std::string translations;
  std::int64_t time = 0;
  std::uint64_t tag = 0;  // the caller's own, handed back with the result
};

struct WordDone {
  const WordRequest* request;  // the request as queued; valid during the call only
  bool written;    // committed to disk; false with error filled
  bool favourite;  // WORD_TOGGLE_FAVOURITE: the state now on disk
  std::string error;
};

// Called on the writer thread after the request's transaction is committed (or failed), in the
// order the requests were queued. The program posts a window message from it; it must not call
// the writer back.
typedef void (*WordDoneCallback)(void* context, const WordDone& done);

struct WordWriter;

// Takes over an opened store (the writer closes it at stop) and starts the thread. done may be
// null when nobody waits for the results.
WordWriter* startWordWriter(WordStore& store, WordDoneCallback done, void* context);

// Queues a request and returns at once.
void queueWordRequest(WordWriter* writer, const WordRequest& request);

// Returns when every request queued before the call is committed and called back.
void flushWordWriter(WordWriter* writer);

// Drains the queue, ends the thread, closes the store and frees the writer.
void stopWordWriter(WordWriter* writer);
