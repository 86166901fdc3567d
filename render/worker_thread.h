#pragma once
// A thread object created unstarted that runs its body once when started. It never keeps the
// process alive: the program ends with _Exit, and the destructor waits only for a body that
// is already running (a single frame).

#include <functional>
#include <thread>

namespace pelunda {

class WorkerThread {
  public:
    explicit WorkerThread(std::function<void()> body) : body_(std::move(body)) {}
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;
    ~WorkerThread();
    void Start();  // runs the body once; later calls do nothing, also after Join
    bool Started() const { return started_; }
    void Join();  // for tests and orderly teardown

  private:
    std::function<void()> body_;
    std::thread thread_;
    bool started_ = false;
};

}  // namespace pelunda
