/*
 * Builds a private folder for each player file test and points the engine's global resource
 * manager at a Resources tree inside it. SetUp makes the folders and the default file, then
 * publishes the manager; TearDown takes it back. Nothing is written at m_path yet, so a test puts
 * its own player.xml there with write_file before it builds a player.
 */
#pragma once
#include "game/profile/player_file.h"

#include "engine/resources/resource_manager.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

// The elements stand side by side without a common root, so a test can append lastplayer or player
// elements as plain text.
inline const char k_default_player[] = R"(<?xml version="1.0"?>
<packs gc_id="g">
	<pack id="1" name="Flourishing Lotus" rank="Candidate" price="0" gc_id="p1" />
	<pack id="2" name="Golden Shadoof" rank="Novice" price="0" gc_id="" />
	<pack id="3" name="Bamboo Coppice" rank="Experienced" price="0" gc_id="" />
	<pack id="4" name="Red Phoenix" rank="Expert" price="0" gc_id="" />
	<pack id="5" name="Branch of Sakura" rank="Master" price="0" gc_id="" />
	<pack id="6" name="Azure Dragon" rank="Grand Master" price="0" gc_id="" />
</packs>
<ranks>
	<rank title="Candidate" xp="0" />
	<rank title="Novice" xp="20" />
</ranks>
)";

inline const std::string k_default_player_with_last = std::string(k_default_player) + "<lastplayer lpname=\"\" />\n";

// A private folder per test, with a repository holding default_player.xml.
class PLAYER_FILE_FIXTURE : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_temp.path().empty());
        m_folder = m_temp.path();
        m_path = m_folder + "/studio/mahjong/player.xml";
        std::filesystem::create_directories(m_folder + "/studio/mahjong");
        std::filesystem::create_directories(m_folder + "/Resources/XML/config");
        write_file(m_folder + "/Resources/XML/config/default_player.xml", k_default_player_with_last);
        m_resources = std::make_unique<KEL::KC_RESOURCE_MANAGER>(m_folder + "/Resources");
        ASSERT_EQ(m_resources->register_repository("XML/config", ""), 1);
        KEL::g_resource_manager = m_resources.get();
    }

    void TearDown() override
    {
        // The global holds a plain pointer to what m_resources owns, so it is cleared before the
        // manager goes.
        KEL::g_resource_manager = nullptr;
        m_resources.reset();
    }

    static void write_file(const std::string& path, const std::string& text)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }

    static std::string read_file(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The file needs a lastplayer element with an lpname already: pugixml ignores an assignment to
    // a missing attribute.
    void set_lastplayer(const char* name)
    {
        pugi::xml_document doc;
        ASSERT_EQ(read_player_document(m_path, doc), PLAYER_FILE_OK);
        doc.child("lastplayer").attribute("lpname") = name;
        ASSERT_EQ(write_player_document(m_path, doc), 1);
    }

    // Declared first and so destroyed last, after the manager that was given a path inside it.
    TEMP_FOLDER m_temp{"player-test"};
    std::string m_folder;
    std::string m_path;
    std::unique_ptr<KEL::KC_RESOURCE_MANAGER> m_resources;
};
