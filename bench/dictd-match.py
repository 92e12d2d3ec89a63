#!/usr/bin/env python3
"""Server time of a dictd MATCH, measured over one persistent connection:

    bench/dictd-match.py PORT DATABASE STRATEGY WORD [ROUNDS]

Each round sends STATUS, then the MATCH, and times each reply from the request sent to its
last line read. The server's time for the MATCH is the MATCH's median less the STATUS's median:
STATUS does no search, so its round trip is what the connection and this client cost.
TCP_QUICKACK is set again before each read (Linux clears it), or every reply waits 40 ms for
the delayed acknowledgement of the request. Prints one line: matches, medians, server time.
"""
import socket
import statistics
import sys
import time


def read_reply(sock, stream):
    """Reads one reply: up to its status line (2xx/5xx); a MATCH's list comes before that."""
    lines = 0
    while True:
        sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_QUICKACK, 1)
        line = stream.readline()
        if not line:
            sys.exit("dictd closed the connection")
        if line[:1] in (b"2", b"5") and line[:3] != b"152":
            return lines, line
        lines += 1


def main():
    if len(sys.argv) not in (5, 6):
        sys.exit(__doc__)
    port, database, strategy, word = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    rounds = int(sys.argv[5]) if len(sys.argv) == 6 else 400
    sock = socket.create_connection(("127.0.0.1", port))
    sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    stream = sock.makefile("rb")
    read_reply(sock, stream)  # the banner
    request = ("MATCH %s %s %s\r\n" % (database, strategy, word)).encode("utf-8")
    status_times, match_times = [], []
    matches = 0
    for _ in range(rounds):
        start = time.perf_counter()
        sock.sendall(b"STATUS\r\n")
        read_reply(sock, stream)
        status_times.append(time.perf_counter() - start)
        start = time.perf_counter()
        sock.sendall(request)
        lines, last = read_reply(sock, stream)
        match_times.append(time.perf_counter() - start)
        if not last.startswith(b"250"):
            sys.exit("MATCH failed: %s" % last.decode("latin-1").strip())
        matches = lines - 2  # the 152 line and the closing "." are not matches
    sock.sendall(b"QUIT\r\n")
    status = statistics.median(status_times) * 1e6
    match = statistics.median(match_times) * 1e6
    print("dictd MATCH %s %s \"%s\": %d matches; MATCH median %.1f us, STATUS median %.1f us, "
          "server time %.1f us" % (database, strategy, word, matches, match, status, match - status))


if __name__ == "__main__":
    main()
