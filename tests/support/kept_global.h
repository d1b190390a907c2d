#pragma once
// Puts a global back as it was when the object goes, so a fixture or test
// that changes shared state leaves none of it to the next test.
#include <atomic>
#include <cstdlib>
#include <string>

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

// The same for an environment variable: its value comes back, or it is unset
// again when it was not set.
class KEPT_ENVIRONMENT {
public:
    explicit KEPT_ENVIRONMENT(const char* name) : m_name(name)
    {
        const char* value = std::getenv(name);
        m_was_set = value != nullptr;
        if (value)
            m_value = value;
    }
    ~KEPT_ENVIRONMENT()
    {
        if (m_was_set)
            setenv(m_name.c_str(), m_value.c_str(), 1);
        else
            unsetenv(m_name.c_str());
    }
    KEPT_ENVIRONMENT(const KEPT_ENVIRONMENT&) = delete;
    KEPT_ENVIRONMENT& operator=(const KEPT_ENVIRONMENT&) = delete;

private:
    std::string m_name;
    std::string m_value;
    bool m_was_set = false;
};
