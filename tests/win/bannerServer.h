// The banner server of the tests (bannerServer.py), started from here as a Unix program, and
// the proxy setting through which lugatix.exe reaches it.
#pragma once

#include <string>

class BannerServer {
 public:
  // Serves the files of the folder root (a Windows path on drive Z:) under /banners/.
  bool start(const std::string& root);
  // Ends the server (also when the object goes); start may follow again.
  void stop();
  ~BannerServer() { stop(); }

  int port() const { return listeningPort; }
  // One line per request so far: "<request target> <Host> <User-Agent>".
  std::string requests() const;

 private:
  std::string folder;
  int listeningPort = 0;
};

// http_proxy of this process, and so of the programs it starts, pointing at the server:
// WinINet's preconfigured proxy settings then send every request of the program there. The
// earlier setting comes back when the object goes.
class ProxyThrough {
 public:
  explicit ProxyThrough(const BannerServer& server);
  ~ProxyThrough();

 private:
  std::string previous;
  bool hadPrevious = false;
};
