/*
 * Runs the body on one thread, joined at the latest on destruction.
 */
#include "render/worker_thread.h"

namespace pelunda {

WorkerThread::~WorkerThread() {
    // Destroying a std::thread that is still joinable calls std::terminate.
    Join();
}

void WorkerThread::Start() {
    if (started_)
        return;
    started_ = true;
    thread_ = std::thread(body_);
}

void WorkerThread::Join() {
    if (thread_.joinable())
        thread_.join();
}

}  // namespace pelunda
