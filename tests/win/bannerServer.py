#!/usr/bin/env python3
"""The banner server of the tests: a plain HTTP server on 127.0.0.1 that answers GET requests
for /banners/NAME with the file ROOT/NAME. The program reaches it the way a user's machine
would be set up: as its web proxy (http_proxy), so requests arrive for the real server address
of the program and are answered here.

    python3 bannerServer.py ROOT PORTFILE REQUESTLOG

- Listens on a free port of 127.0.0.1 and writes the port to PORTFILE once it listens.
- Appends one line per request to REQUESTLOG: "<request target> <Host> <User-Agent>".
- A missing file gets 404. When ROOT/NAME is missing but ROOT/NAME.endless exists, NAME is sent
  without end (no length) until the client stops reading; ROOT/NAME.slow makes the server
  send the headers and then nothing for a minute; ROOT/NAME.delay (a number of seconds) makes
  it wait that long before it answers for NAME.
- Ends on GET /quit, when the process that started it is gone, or after ten minutes.
"""
import http.server
import os
import sys
import threading
import time
import urllib.parse

LIFETIME_SECONDS = 600


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: bannerServer.py ROOT PORTFILE REQUESTLOG")
    root, port_file, request_log = sys.argv[1:]
    log_lock = threading.Lock()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, format, *args):
            pass

        def do_GET(self):
            with log_lock, open(request_log, "a", encoding="utf-8") as log:
                log.write("%s %s %s\n" % (self.path, self.headers.get("Host", "-"),
                                           self.headers.get("User-Agent", "-")))
            path = urllib.parse.urlsplit(self.path).path
            if path == "/quit":
                self.reply(200, b"bye")
                threading.Thread(target=server.shutdown).start()
                return
            prefix = "/banners/"
            name = path[len(prefix):] if path.startswith(prefix) else ""
            if not name or "/" in name or "\\" in name or name in (".", ".."):
                self.reply(404, b"not found")
                return
            file = os.path.join(root, name)
            if os.path.isfile(file + ".delay"):
                with open(file + ".delay") as f:
                    time.sleep(float(f.read().strip() or 0))
            if os.path.isfile(file):
                with open(file, "rb") as f:
                    self.reply(200, f.read())
            elif os.path.isfile(file + ".endless"):
                self.endless()
            elif os.path.isfile(file + ".slow"):
                self.send_response(200)
                self.send_header("Content-Length", "1000")
                self.end_headers()
                self.wfile.flush()
                time.sleep(60)
            else:
                self.reply(404, b"not found")

        def reply(self, status, body):
            self.send_response(status)
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Content-Type", "application/octet-stream")
            self.end_headers()
            self.wfile.write(body)

        def endless(self):
            self.send_response(200)
            self.send_header("Connection", "close")
            self.end_headers()
            piece = b"GIF89a" + bytes(65530)
            try:
                for _ in range(4096):  # 256 MiB at most, far beyond any limit
                    self.wfile.write(piece)
            except (BrokenPipeError, ConnectionResetError):
                pass
            self.close_connection = True

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    with open(port_file + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    os.replace(port_file + ".tmp", port_file)

    parent = os.getppid()
    started = time.monotonic()

    def watch():
        while time.monotonic() - started < LIFETIME_SECONDS:
            if parent > 1 and os.getppid() != parent:
                break
            time.sleep(0.5)
        server.shutdown()

    threading.Thread(target=watch, daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
