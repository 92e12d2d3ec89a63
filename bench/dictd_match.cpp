// The server time of dictd's MATCH, measured over one persistent connection to a dictd on
// 127.0.0.1:
//   dictd_match PORT DATABASE STRATEGY WORD [ROUNDS]
//   dictd_match PORT DATABASE STRATEGY --words=FILE [ROUNDS]
// FILE holds the words one a line, in UTF-8. Each round goes through every word: STATUS, then
// MATCH DATABASE STRATEGY "word", each timed from the request sent to the last byte of its reply
// read. A reply is read into one buffer until its end is in it (the status line after the "."
// line of a list, or the only line of a reply without one), by searching that buffer for the
// end; the matches are counted afterwards, outside the timing. STATUS does no search: its
// median is the round trip that the connection and this client cost, and the server's time is
// the MATCH median less the STATUS median. TCP_QUICKACK is set again before each read (Linux
// clears it), or every reply waits for the delayed acknowledgement of its request.
// Prints one line: words, rounds, matches of one round, the medians and the server time.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int DEFAULT_ROUNDS = 400;

struct Connection {
  int socket = -1;
  std::vector<char> buffer;  // the reply read so far, from its first byte
  std::size_t filled = 0;
};

// Where a reply lies in the connection's buffer.
struct Reply {
  int code = 0;             // of its first line
  std::size_t listStart = 0;  // the lines of its list (after the first line, before the "." line)
  std::size_t listEnd = 0;
  std::size_t end = 0;      // past the status line's CRLF
};

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "dictd_match: %s\n", what);
  std::exit(1);
}

const char* findBytes(const char* from, const char* to, const char* what) {
  void* found = memmem(from, std::size_t(to - from), what, std::strlen(what));
  return static_cast<const char*>(found);
}

// Whether the bytes read so far hold a whole reply; fills reply when they do. searchFrom is
// where the search for the end of a list goes on after the next read, so that each byte of a
// long reply is searched about once.
bool replyIsComplete(const Connection& connection, std::size_t& searchFrom, Reply& reply) {
  const char* start = connection.buffer.data();
  const char* filled = start + connection.filled;
  const char* firstEnd = findBytes(start, filled, "\r\n");
  if (!firstEnd) return false;
  const char* statusLine = start;
  if (start[0] == '1') {
    // A list follows, ended by a line of one "." (a line of the list starting with one has it
    // doubled), then the status line.
    const char* from = std::max(firstEnd, start + searchFrom);
    const char* dot = findBytes(from, filled, "\r\n.\r\n");
    if (!dot) {
      // The end's first bytes may be the last ones read.
      std::size_t tail = connection.filled < 4 ? 0 : connection.filled - 4;
      searchFrom = std::max(std::size_t(firstEnd - start), tail);
      return false;
    }
    searchFrom = std::size_t(dot - start);
    reply.listStart = std::size_t(firstEnd + 2 - start);
    reply.listEnd = std::size_t(dot + 2 - start);
    statusLine = dot + 5;
  } else {
    reply.listStart = reply.listEnd = std::size_t(firstEnd + 2 - start);
  }
  const char* statusEnd = findBytes(statusLine, filled, "\r\n");
  if (!statusEnd) return false;
  reply.code = std::atoi(statusLine);
  reply.end = std::size_t(statusEnd + 2 - start);
  return true;
}

// Reads the next reply into the connection's buffer, which holds nothing else afterwards.
Reply readReply(Connection& connection) {
  connection.filled = 0;
  std::size_t searchFrom = 0;
  Reply reply;
  while (true) {
    int on = 1;
    setsockopt(connection.socket, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
    if (connection.filled == connection.buffer.size()) {
      connection.buffer.resize(connection.buffer.size() * 2);
    }
    ssize_t got = recv(connection.socket, connection.buffer.data() + connection.filled,
                       connection.buffer.size() - connection.filled, 0);
    if (got <= 0) fail("dictd closed the connection");
    connection.filled += std::size_t(got);
    // A reply is asked for only once the one before it is read, so it is all there is.
    if (replyIsComplete(connection, searchFrom, reply)) {
      if (reply.end != connection.filled) fail("bytes after the reply");
      return reply;
    }
  }
}

void sendAll(const Connection& connection, const std::string& request) {
  std::size_t sent = 0;
  while (sent < request.size()) {
    ssize_t n = send(connection.socket, request.data() + sent, request.size() - sent, 0);
    if (n <= 0) fail("sending to dictd failed");
    sent += std::size_t(n);
  }
}

double microsSince(std::chrono::steady_clock::time_point start) {
  using Micros = std::chrono::duration<double, std::micro>;
  return Micros(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

long countLines(const Connection& connection, const Reply& reply) {
  const char* at = connection.buffer.data() + reply.listStart;
  const char* end = connection.buffer.data() + reply.listEnd;
  long lines = 0;
  while ((at = static_cast<const char*>(std::memchr(at, '\n', std::size_t(end - at))))) {
    ++lines;
    ++at;
  }
  return lines;
}

std::vector<std::string> readWords(const char* path) {
  std::FILE* file = std::fopen(path, "rb");
  if (!file) fail("cannot open the words' file");
  std::vector<std::string> words;
  char line[1000];
  while (std::fgets(line, sizeof line, file)) {
    line[std::strcspn(line, "\r\n")] = 0;
    if (line[0]) words.push_back(line);
  }
  std::fclose(file);
  for (const std::string& word : words) {
    if (word.find_first_of("\"\\") != std::string::npos) fail("a word holds a quote or backslash");
  }
  return words;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) {
    std::fprintf(stderr,
                 "usage: dictd_match PORT DATABASE STRATEGY (WORD | --words=FILE) [ROUNDS]\n");
    return 2;
  }
  int port = std::atoi(argv[1]);
  const char* database = argv[2];
  const char* strategy = argv[3];
  std::vector<std::string> words;
  std::string asked = argv[4];
  if (std::strncmp(argv[4], "--words=", 8) == 0) {
    words = readWords(argv[4] + 8);
    asked = std::to_string(words.size()) + " words of " + std::string(argv[4] + 8);
  } else {
    words.push_back(argv[4]);
    asked = "\"" + asked + "\"";
  }
  int rounds = argc == 6 ? std::atoi(argv[5]) : DEFAULT_ROUNDS;
  if (words.empty() || rounds < 1) fail("nothing to ask");

  Connection connection;
  connection.buffer.resize(1 << 20);
  connection.socket = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_port = htons(uint16_t(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connection.socket < 0 ||
      connect(connection.socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    fail("cannot connect to dictd");
  }
  int on = 1;
  setsockopt(connection.socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  if (readReply(connection).code != 220) fail("dictd did not greet");

  std::vector<std::string> requests;
  for (const std::string& word : words) {
    requests.push_back(std::string("MATCH ") + database + " " + strategy + " \"" + word + "\"\r\n");
  }
  const std::string status = "STATUS\r\n";
  std::vector<double> statusTimes, matchTimes;
  long matches = 0;  // of the last round
  for (int round = 0; round < rounds; ++round) {
    matches = 0;
    for (const std::string& request : requests) {
      auto start = std::chrono::steady_clock::now();
      sendAll(connection, status);
      Reply reply = readReply(connection);
      statusTimes.push_back(microsSince(start));
      if (reply.code != 210) fail("STATUS failed");
      start = std::chrono::steady_clock::now();
      sendAll(connection, request);
      reply = readReply(connection);
      matchTimes.push_back(microsSince(start));
      if (reply.code == 250) {
        matches += countLines(connection, reply);
      } else if (reply.code != 552) {  // 552: no match
        std::fprintf(stderr, "%.*s", int(connection.filled), connection.buffer.data());
        fail("MATCH failed");
      }
    }
  }
  sendAll(connection, "QUIT\r\n");
  close(connection.socket);
  double match = median(matchTimes);
  double statusMedian = median(statusTimes);
  std::printf("dictd MATCH %s %s, %s, %d rounds: %ld matches a round; MATCH median %.1f us, "
              "STATUS median %.1f us, server time %.1f us\n",
              database, strategy, asked.c_str(), rounds, matches, match, statusMedian,
              match - statusMedian);
  return 0;
}
