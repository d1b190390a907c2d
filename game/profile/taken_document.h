#pragma once
#include <cstdio>
#include <set>
#include <string>

#include "engine/resources/resource_manager.h"

// Whether a missing or damaged document is said on stderr: for the files the
// game goes on without (with its defaults), so a maintainer learns which one.
enum TAKEN_REPORT { TAKEN_QUIET, TAKEN_REPORT_MISSING };

// An XML document taken from the repository by name and given back when
// this goes out of scope. Null when there is no repository, no such file or
// it is not XML.
class TAKEN_DOCUMENT {
public:
    explicit TAKEN_DOCUMENT(const char* name, TAKEN_REPORT report = TAKEN_QUIET)
        : m_document(KEL::g_resource_manager ? KEL::g_resource_manager->get_xml_document(name) : nullptr)
    {
        if (!m_document && report == TAKEN_REPORT_MISSING && KEL::g_resource_manager)
            report_missing(name);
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
    // Once per file and run: the same file is taken again at every level.
    static void report_missing(const char* name)
    {
        static std::set<std::string> reported;
        if (reported.insert(name).second)
            std::fprintf(stderr, "mahjong: %s is missing or damaged; the game goes on with its defaults\n", name);
    }

    pugi::xml_document* m_document;
};
