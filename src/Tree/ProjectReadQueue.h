#pragma once

#include <functional>
#include <memory>

class QObject;

// The reads of project files into one tree, one after the other. A read whose connection node
// logs on lets the window work until the server answers; a project merged meanwhile waits until
// that read has ended, so that the nodes of two files never mix.
class ProjectReadQueue {
public:
    // Told once by a read that has ended (built, or dropped with its nodes).
    using Done = std::function<void()>;
    using Read = std::function<void(Done done)>;

    // The next read starts on a later turn of the context's thread, unless the context has gone.
    explicit ProjectReadQueue(QObject& context);
    ~ProjectReadQueue();
    ProjectReadQueue(const ProjectReadQueue&) = delete;
    ProjectReadQueue& operator=(const ProjectReadQueue&) = delete;

    // Starts the read at once when none runs, else once the reads before it have ended.
    void Enqueue(Read read);
    // A read runs or waits: the tree does not hold all of its file's nodes yet.
    bool Running() const;
    // Gives up the reads that wait: the project they were to join has gone. A running read ends
    // as it does.
    void DropWaiting();

private:
    struct State;
    static void Start(const std::shared_ptr<State>& state, Read read);

    std::shared_ptr<State> m_state;
};
