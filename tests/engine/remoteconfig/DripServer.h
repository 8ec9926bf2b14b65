#pragma once
#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <netinet/in.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace eng::test {

// Answers one connection on 127.0.0.1 with a status line and then one header byte at a time, each
// well inside any read timeout, so that only an overall deadline can end the request. Gives up by
// itself after `limit` and remembers whether it had to.
class DripServer {
 public:
  explicit DripServer(std::chrono::seconds limit) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
        ::listen(listener_, 1) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
      throw std::runtime_error("cannot listen on loopback");
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this, limit] { serve(limit); });
  }
  DripServer(const DripServer&) = delete;
  DripServer& operator=(const DripServer&) = delete;
  ~DripServer() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
  }

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  bool ranOutOnItsOwn() {
    std::lock_guard lock(mutex_);
    return ranOut_;
  }

 private:
  void serve(std::chrono::seconds limit) {
    int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    char request[4096];
    (void)::recv(client, request, sizeof request, 0);
    const std::string head = "HTTP/1.1 200 OK\r\nX-Drip: ";
    bool open = ::send(client, head.data(), head.size(), MSG_NOSIGNAL) == ssize_t(head.size());
    const auto end = std::chrono::steady_clock::now() + limit;
    std::unique_lock lock(mutex_);
    while (open && !stop_) {
      if (std::chrono::steady_clock::now() >= end) {
        ranOut_ = true;
        break;
      }
      wake_.wait_for(lock, std::chrono::milliseconds(50), [&] { return stop_; });
      open = ::send(client, "x", 1, MSG_NOSIGNAL) == 1;
    }
    lock.unlock();
    ::close(client);
  }

  int listener_ = -1;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  bool ranOut_ = false;
  std::thread thread_;
};

}  // namespace eng::test
