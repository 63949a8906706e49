#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <variant>

namespace velmora {

// Why something could not be done: the file it concerns (empty when none) and the reason, in the system's
// words where the system gave them.
struct Problem {
    QString file;
    QString reason;
};

// A value, or the problem that kept it from being made: how the save layer reports every failure, and, with a
// problem of its own kind, the command line. (Where bytes meet the system, below it, failures are
// std::system_error.)
template <class T = void, class Trouble = Problem> class [[nodiscard]] Result {
public:
    Result(T value)
        : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(Trouble problem)
        : m_state(std::in_place_index<1>, std::move(problem)) {}

    explicit operator bool() const { return m_state.index() == 0; }
    [[nodiscard]] const T& operator*() const& { return std::get<0>(m_state); }
    [[nodiscard]] T& operator*() & { return std::get<0>(m_state); }
    [[nodiscard]] T&& operator*() && { return std::get<0>(std::move(m_state)); }
    const T* operator->() const { return &std::get<0>(m_state); }
    T* operator->() { return &std::get<0>(m_state); }
    [[nodiscard]] const Trouble& problem() const { return std::get<1>(m_state); }

private:
    std::variant<T, Trouble> m_state;
};

template <class Trouble> class [[nodiscard]] Result<void, Trouble> {
public:
    Result() = default;
    Result(Trouble problem)
        : m_problem(std::move(problem)) {}

    explicit operator bool() const { return !m_problem; }
    [[nodiscard]] const Trouble& problem() const { return *m_problem; }

private:
    std::optional<Trouble> m_problem;
};

} // namespace velmora
