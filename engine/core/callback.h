#pragma once
#include <cstdint>
#include <string>

namespace KEL {

// One callback slot. User data is intptr_t so a pointer can travel through it.
struct KC_CALLBACK {
    intptr_t m_user_data = 0;
    std::string m_name;
    int (*m_function)(intptr_t) = nullptr;
};

// Calls the slot with its own user data; an empty slot or one without a function does nothing.
inline int call_slot(const KC_CALLBACK* slot, int if_empty = 0)
{
    if (!slot || !slot->m_function)
        return if_empty;
    return slot->m_function(slot->m_user_data);
}

// Calls the slot with an explicit argument (key codes, texture pointers).
inline int call_slot_with(const KC_CALLBACK* slot, intptr_t argument, int if_empty = 0)
{
    if (!slot || !slot->m_function)
        return if_empty;
    return slot->m_function(argument);
}

} // namespace KEL
