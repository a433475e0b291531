// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/sent_messages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <unordered_set>

#include "platform/mfc/native/window.h"

namespace mfc::native {
namespace {

struct Message {
  Window* window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool waited_for;  // sent: the sender waits on its own stack; posted: the queue owns it
  bool answered = false;
  LRESULT answer = 0;
};

void DeliverWaitingMessages();

// Lives on the window thread; an event posted to it there has the waiting
// messages delivered. The event itself is only Qt's to read: Qt hands it over
// between the threads by means of its own.
class Deliverer : public QObject {
 protected:
  void customEvent(QEvent*) override { DeliverWaitingMessages(); }
};

// Everything here is guarded by the one mutex.
struct Queue {
  std::mutex mutex;
  std::condition_variable answered;
  std::unordered_set<const Window*> windows;
  std::deque<Message*> waiting;
  Deliverer* deliverer = nullptr;  // made on the window thread with its first window
};

Queue& TheQueue() {
  static Queue* queue = new Queue;  // used by threads that may outlive static destruction
  return *queue;
}

thread_local bool windowThread = false;

void Answer(Queue& queue, Message* message, LRESULT answer) {
  if (!message->waited_for) {
    delete message;
    return;
  }
  message->answer = answer;
  message->answered = true;
  queue.answered.notify_all();
}

// On the window thread: hands every waiting message to its window, outside
// the lock, since a handler may make or destroy windows.
void DeliverWaitingMessages() {
  Queue& queue = TheQueue();
  std::unique_lock lock(queue.mutex);
  while (!queue.waiting.empty()) {
    Message* message = queue.waiting.front();
    queue.waiting.pop_front();
    lock.unlock();
    // Only this thread destroys windows, and a gone window's messages have
    // left the queue, so the window is there.
    WindowEvents* object = message->window->Object();
    LRESULT answer =
        object ? object->ReceiveMessage(message->message, message->wParam, message->lParam) : 0;
    lock.lock();
    Answer(queue, message, answer);
  }
}

// Queues the message when the window exists; false when it does not.
bool Enqueue(Queue& queue, Message* message) {
  if (!queue.windows.count(message->window)) return false;
  queue.waiting.push_back(message);
  QCoreApplication::postEvent(queue.deliverer, new QEvent(QEvent::User));
  return true;
}

}  // namespace

void WindowMade(Window* window) {
  windowThread = true;
  Queue& queue = TheQueue();
  std::lock_guard lock(queue.mutex);
  if (!queue.deliverer) queue.deliverer = new Deliverer;
  queue.windows.insert(window);
}

void WindowGone(Window* window) {
  Queue& queue = TheQueue();
  std::lock_guard lock(queue.mutex);
  queue.windows.erase(window);
  for (auto it = queue.waiting.begin(); it != queue.waiting.end();) {
    if ((*it)->window != window) {
      ++it;
      continue;
    }
    Answer(queue, *it, 0);
    it = queue.waiting.erase(it);
  }
}

bool OnWindowThread() {
  return windowThread;
}

LRESULT SendFromOtherThread(Window* window, UINT message, WPARAM wParam, LPARAM lParam) {
  Queue& queue = TheQueue();
  Message sent{window, message, wParam, lParam, true};
  std::unique_lock lock(queue.mutex);
  if (!Enqueue(queue, &sent)) return 0;
  queue.answered.wait(lock, [&] { return sent.answered; });
  return sent.answer;
}

void PostFromOtherThread(Window* window, UINT message, WPARAM wParam, LPARAM lParam) {
  Queue& queue = TheQueue();
  auto* posted = new Message{window, message, wParam, lParam, false};
  std::lock_guard lock(queue.mutex);
  if (!Enqueue(queue, posted)) delete posted;
}

int SendersWaitingFor(const Window* window) {
  Queue& queue = TheQueue();
  std::lock_guard lock(queue.mutex);
  int senders = 0;
  for (const Message* message : queue.waiting)
    senders += message->window == window && message->waited_for;
  return senders;
}

}  // namespace mfc::native
