#pragma once

#include "Tree/FormLoadStop.h"

#include <QObject>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The steps of a form's load (or of the reads of its save) written one after another as a
// coroutine: each dictionary read it awaits (OracleFormQuery::Rows) sends its statements on the
// connection's worker, and the load goes on with their answer on the window's thread, so the
// window never waits for the server. A load awaits the loads it calls (co_await) and goes on with
// what they answer once they have ended. Nothing runs before the load is awaited or started.
//
// A started load belongs to its owner (the form, the window its reads are sent for): when the
// owner goes, the load goes with it, and a read's answer that comes later is dropped. A load and
// the loads it awaits share the owner's stop (FormLoadStop): once a read finds the window closed
// or broken by the user, the rest of them reads nothing.
template <class Result = void> class FormLoad;

namespace FormLoadDetail {

// What every load's promise holds: who goes on once it has ended.
struct PromiseBase {
    // The load that awaits this one; none for a started load.
    std::coroutine_handle<> caller;
    // A started load's end (FormLoadRun): runs once, and lets the load go.
    std::function<void()> ended;
    // The started load's, shared by every load it awaits (FormSend asks it).
    std::shared_ptr<FormLoadStop> stop;

    std::suspend_always initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { std::terminate(); }

    struct FinalStep {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> load) noexcept {
            PromiseBase& promise = load.promise();
            if (promise.caller) {
                return promise.caller;
            }
            // The end lets the load go: nothing of it is used after.
            if (const std::function<void()> end = std::exchange(promise.ended, {}); end) {
                end();
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalStep final_suspend() noexcept { return {}; }
};

template <class Result> struct Promise : PromiseBase {
    std::optional<Result> result;
    FormLoad<Result> get_return_object() noexcept;
    void return_value(Result value) { result = std::move(value); }
};

template <> struct Promise<void> : PromiseBase {
    FormLoad<void> get_return_object() noexcept;
    void return_void() noexcept {}
};

// Holds a started load until it has ended or its owner goes.
class Run final : public QObject {
public:
    Run(QObject* owner, std::coroutine_handle<> load) : QObject(owner), m_load(load) {}
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run() override { m_load.destroy(); }

private:
    std::coroutine_handle<> m_load;
};

} // namespace FormLoadDetail

template <class Result> class [[nodiscard]] FormLoad {
public:
    using promise_type = FormLoadDetail::Promise<Result>;

    explicit FormLoad(std::coroutine_handle<promise_type> load) : m_load(load) {}
    FormLoad(FormLoad&& other) noexcept : m_load(std::exchange(other.m_load, {})) {}
    FormLoad& operator=(FormLoad&&) = delete;
    FormLoad(const FormLoad&) = delete;
    FormLoad& operator=(const FormLoad&) = delete;
    ~FormLoad() {
        if (m_load) {
            m_load.destroy();
        }
    }

    // Awaited by another load: runs it with the caller's stop, and the caller goes on once it has
    // ended.
    bool await_ready() const noexcept { return false; }
    template <class CallerPromise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<CallerPromise> caller) noexcept {
        m_load.promise().caller = caller;
        m_load.promise().stop = caller.promise().stop;
        return m_load;
    }
    Result await_resume() {
        if constexpr (!std::is_void_v<Result>) {
            return std::move(*m_load.promise().result);
        }
    }

    // Runs the load for the owner until its first read, and the rest as the reads answer; ended
    // runs on the window's thread once it has run to its end, never when the owner went first.
    static void Start(QObject* owner, FormLoad load,
                      std::function<void()> ended = {}) requires std::is_void_v<Result> {
        const std::coroutine_handle<promise_type> handle = std::exchange(load.m_load, {});
        auto* run = new FormLoadDetail::Run(owner, handle);
        handle.promise().stop = FormLoadStop::Of(owner);
        handle.promise().ended = [run, ended = std::move(ended)] {
            if (ended) {
                ended();
            }
            delete run;
        };
        handle.resume();
    }

private:
    std::coroutine_handle<promise_type> m_load;
};

namespace FormLoadDetail {

template <class Result> FormLoad<Result> Promise<Result>::get_return_object() noexcept {
    return FormLoad<Result>(std::coroutine_handle<Promise<Result>>::from_promise(*this));
}

inline FormLoad<void> Promise<void>::get_return_object() noexcept {
    return FormLoad<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}

} // namespace FormLoadDetail
