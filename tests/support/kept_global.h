#pragma once
// Puts a global back as it was when the object goes, so a fixture or test
// that changes shared state leaves none of it to the next test.
#include <atomic>

template <class T>
struct KEPT_VALUE_TYPE {
    using type = T;
};
template <class T>
struct KEPT_VALUE_TYPE<std::atomic<T>> {
    using type = T;
};

template <class T>
class KEPT_GLOBAL {
public:
    explicit KEPT_GLOBAL(T& global) : m_global(global), m_saved(global) {}
    ~KEPT_GLOBAL() { m_global = m_saved; }
    KEPT_GLOBAL(const KEPT_GLOBAL&) = delete;
    KEPT_GLOBAL& operator=(const KEPT_GLOBAL&) = delete;

private:
    T& m_global;
    const typename KEPT_VALUE_TYPE<T>::type m_saved;
};
