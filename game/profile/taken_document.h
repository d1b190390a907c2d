#pragma once
#include "engine/resources/resource_manager.h"

// An XML document taken from the repository by name and given back when
// this goes out of scope. Null when there is no repository, no such file or
// it is not XML.
class TAKEN_DOCUMENT {
public:
    explicit TAKEN_DOCUMENT(const char* name)
        : m_document(KEL::g_resource_manager ? KEL::g_resource_manager->get_xml_document(name) : nullptr)
    {
    }
    ~TAKEN_DOCUMENT()
    {
        if (m_document)
            KEL::g_resource_manager->release_xml_document(m_document);
    }
    TAKEN_DOCUMENT(const TAKEN_DOCUMENT&) = delete;
    TAKEN_DOCUMENT& operator=(const TAKEN_DOCUMENT&) = delete;

    const pugi::xml_document* get() const { return m_document; }

private:
    pugi::xml_document* m_document;
};
