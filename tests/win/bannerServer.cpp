#include "bannerServer.h"

#include <windows.h>
#include <wininet.h>

#include <cstdio>
#include <cstdlib>

#include "childProcess.h"
#include "testFiles.h"
#include "uiProbe.h"

bool BannerServer::start(const std::string& root) {
  folder = root;
  std::string state = root + ".server";
  removeTree(state);
  CreateDirectoryA(state.c_str(), nullptr);
  std::string command = "/usr/bin/python3 \"" BANNER_SERVER_SCRIPT "\" \"" + unixPath(root) + "\" \"" +
                        unixPath(state + "\\port") + "\" \"" + unixPath(state + "\\requests") + "\"";
  if (!startMachineProgram(command)) return false;
  std::string port;
  if (!waitUntil([&] { return readFile(state + "\\port", port) && !port.empty(); }, 15000))
    return false;
  listeningPort = std::atoi(port.c_str());
  return listeningPort > 0;
}

void BannerServer::stop() {
  if (listeningPort == 0) return;
  // Straight to the server, past any proxy.
  HINTERNET internet = InternetOpenA("test", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
  char url[100];
  std::snprintf(url, sizeof url, "http://127.0.0.1:%d/quit", listeningPort);
  HINTERNET request =
      internet ? InternetOpenUrlA(internet, url, nullptr, 0, INTERNET_FLAG_RELOAD, 0) : nullptr;
  if (request) InternetCloseHandle(request);
  if (internet) InternetCloseHandle(internet);
  listeningPort = 0;
}

std::string BannerServer::requests() const {
  std::string lines;
  readFile(folder + ".server\\requests", lines);
  return lines;
}

ProxyThrough::ProxyThrough(const BannerServer& server) {
  char value[1000];
  DWORD length = GetEnvironmentVariableA("http_proxy", value, sizeof value);
  hadPrevious = length > 0 && length < sizeof value;
  if (hadPrevious) previous.assign(value, length);
  char proxy[100];
  std::snprintf(proxy, sizeof proxy, "http://127.0.0.1:%d", server.port());
  SetEnvironmentVariableA("http_proxy", proxy);
}

ProxyThrough::~ProxyThrough() {
  SetEnvironmentVariableA("http_proxy", hadPrevious ? previous.c_str() : nullptr);
}
