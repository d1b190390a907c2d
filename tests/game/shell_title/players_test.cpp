// The player list driven through the input state: add, select, delete, the
// five-row limit, a list drawn away from its place, and a damaged file.
#include "tests/game/shell_title/title_fixture.h"

namespace {

class PLAYER_LIST : public TITLE_GAME {
protected:
    void open_list()
    {
        click_and_settle(512, PLAYERS_Y);
        ASSERT_EQ(manager().m_current_screen, SCREEN_PLAYERS);
    }

    void add_player(const char* name)
    {
        KEL::KC_BUTTON* add = manager().m_players_screen.m_add_player_button;
        ASSERT_NE(add, nullptr);
        const KEL::KC_POINT at = add->get_position();
        m_game.click(static_cast<int>(at.m_x), static_cast<int>(at.m_y));
        ASSERT_TRUE(box_shown());
        enter_name(name);
    }

    void delete_row(int row)
    {
        const KEL::KC_POINT at = manager().m_players_screen.m_player_rows[row].m_delete_button->get_position();
        m_game.click(static_cast<int>(at.m_x), static_cast<int>(at.m_y));
        ASSERT_TRUE(box_shown());
        m_game.run_seconds(0.6f);
        m_game.key(SDLK_RETURN);
        m_game.run_seconds(0.6f);
    }

    // What the list shows is what the file holds.
    void expect_file_matches_list()
    {
        EXPECT_EQ(file_players(), list_names());
    }

    int selected() { return manager().m_players_screen.m_selected_row; }
};

TEST_F(PLAYER_LIST, AddsUpToFiveAndADeletionBringsTheAddButtonBack)
{
    write_player_file("<lastplayer lpname=\"Ann\"/>\n<player name=\"Ann\"/>\n");
    start_game();
    open_list();
    EXPECT_EQ(list_names(), std::vector<std::string>{"Ann"});
    EXPECT_EQ(selected(), 0);
    look("players");

    for (const char* name : {"Bo", "Cyd", "Dee", "Eve"}) {
        add_player(name);
        expect_file_matches_list();
        EXPECT_EQ(list_names().back(), name);
        EXPECT_EQ(selected(), static_cast<int>(list_names().size()) - 1);
    }
    // Five rows: the add button is gone.
    EXPECT_EQ(manager().m_players_screen.m_add_player_button, nullptr);
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(manager().m_players_screen.m_player_rows[i].m_delete_button->get_position().m_y,
                        static_cast<float>(ROW_Y[i]));
    look("players_full");

    // A click on a row's name selects it; deleting one of five brings the add button back.
    click_and_settle(ROW_NAME_X, ROW_Y[1]);
    EXPECT_EQ(selected(), 1);
    delete_row(3);
    EXPECT_EQ(list_names(), (std::vector<std::string>{"Ann", "Bo", "Cyd", "Eve"}));
    expect_file_matches_list();
    ASSERT_NE(manager().m_players_screen.m_add_player_button, nullptr);
    EXPECT_FLOAT_EQ(manager().m_players_screen.m_add_player_button->get_position().m_y, static_cast<float>(ROW_Y[4]));

}

TEST_F(PLAYER_LIST, DeletesTheCurrentPlayerAndOthersDownToNone)
{
    write_player_file("<lastplayer lpname=\"Ann\"/>\n<player name=\"Ann\"/>\n<player name=\"Bo\"/>\n"
                      "<player name=\"Cyd\"/>\n<player name=\"Eve\"/>\n");
    start_game();
    open_list();
    // OK keeps the selected player as the last one and the title greets them.
    click_and_settle(ROW_NAME_X, ROW_Y[1]);
    click_and_settle(512, LIST_OK_Y);
    m_game.run_seconds(0.5f);
    EXPECT_EQ(manager().m_current_screen, SCREEN_TITLE);
    EXPECT_EQ(file_last_player(), "Bo");
    EXPECT_EQ(manager().m_player->m_name, L"Bo");

    // Delete the current player and another one, then the rest.
    open_list();
    EXPECT_EQ(selected(), 1);
    delete_row(1);
    expect_file_matches_list();
    delete_row(0);
    EXPECT_EQ(list_names(), (std::vector<std::string>{"Cyd", "Eve"}));
    expect_file_matches_list();
    delete_row(1);
    EXPECT_EQ(selected(), 0);
    delete_row(0);
    EXPECT_TRUE(list_names().empty());
    EXPECT_TRUE(file_players().empty());
    // The last deletion opens the name box by itself, its cancel disabled.
    ASSERT_TRUE(box_shown());
    EXPECT_TRUE(manager().m_name_box->m_input_mode);
    EXPECT_EQ(manager().m_name_box->m_second_button->m_state, KEL::KC_BUTTON_DISABLED);
    enter_name("Fay");
    EXPECT_EQ(list_names(), std::vector<std::string>{"Fay"});
    expect_file_matches_list();
    m_game.key(SDLK_RETURN);
    m_game.run_seconds(1.2f);
    EXPECT_EQ(manager().m_current_screen, SCREEN_TITLE);
    EXPECT_EQ(manager().m_player->m_name, L"Fay");
}

TEST_F(PLAYER_LIST, RowsAreHitWhereTheyAreDrawn)
{
    write_player_file("<lastplayer lpname=\"Ann\"/>\n<player name=\"Ann\"/>\n<player name=\"Bo\"/>\n"
                      "<player name=\"Cyd\"/>\n");
    start_game();
    open_list();
    // The whole list drawn 37 pixels lower than its place.
    manager().slide_players(37.0f);
    click_and_settle(ROW_NAME_X, ROW_Y[2] + 37);
    EXPECT_EQ(selected(), 2);
    EXPECT_FLOAT_EQ(manager().m_players_screen.m_players_selection->get_position().m_y,
                    static_cast<float>(ROW_Y[2] + 37));
    // A click on the old place of a row selects nothing new.
    click_and_settle(ROW_NAME_X, ROW_Y[0] - 20);
    EXPECT_EQ(selected(), 2);
    delete_row(1);
    EXPECT_EQ(list_names(), (std::vector<std::string>{"Ann", "Cyd"}));
    expect_file_matches_list();
    // The rest stay where the list is drawn.
    EXPECT_FLOAT_EQ(manager().m_players_screen.m_player_rows[1].m_delete_button->get_position().m_y,
                    static_cast<float>(ROW_Y[1] + 37));
}

TEST_F(PLAYER_LIST, EscClosesLikeOkAndTakenNamesShowTheHint)
{
    write_player_file("<lastplayer lpname=\"Ann\"/>\n<player name=\"Ann\"/>\n<player name=\"Bo\"/>\n");
    start_game();
    open_list();
    add_player("Bo");
    EXPECT_TRUE(box_shown());
    EXPECT_TRUE(manager().m_name_box->m_show_hint);
    look("name_box_taken");
    m_game.key(SDLK_ESCAPE); // closes the box, the list stays
    m_game.run_seconds(0.6f);
    EXPECT_FALSE(box_shown());
    EXPECT_EQ(manager().m_current_screen, SCREEN_PLAYERS);
    click_and_settle(ROW_NAME_X, ROW_Y[1]);
    m_game.key(SDLK_ESCAPE);
    m_game.run_seconds(1.2f);
    EXPECT_EQ(manager().m_current_screen, SCREEN_TITLE);
    EXPECT_EQ(file_last_player(), "Bo");
    EXPECT_EQ(manager().m_player->m_name, L"Bo");
}

// Names are not only ASCII: accented letters are typed, listed and saved as they are.
TEST_F(PLAYER_LIST, AccentedLettersAreTakenIntoTheName)
{
    write_player_file("<lastplayer lpname=\"Ann\"/>\n<player name=\"Ann\"/>\n");
    start_game();
    open_list();
    const KEL::KC_POINT add = manager().m_players_screen.m_add_player_button->get_position();
    m_game.click(static_cast<int>(add.m_x), static_cast<int>(add.m_y));
    m_game.run_seconds(0.6f);
    for (const char* letter : {"Z", "o", "\xC3\xAB", "\xC3\xA9", "\xC3\x91"}) // Z o e-diaeresis e-acute N-tilde
        m_game.type_text(letter);
    m_game.key(SDLK_RETURN);
    m_game.run_seconds(0.6f);
    EXPECT_EQ(list_names(), (std::vector<std::string>{"Ann", "Zo\xC3\xAB\xC3\xA9\xC3\x91"}));
    expect_file_matches_list();
}

TEST_F(PLAYER_LIST, AFileThatDoesNotParseIsNeverWrittenOver)
{
    write_player_file("<lastplayer lpname=\"Ann\"/>\n<player name=\"Ann\"/>\n<player name=\"Bo\"/>\n");
    start_game();
    open_list();
    // The file is damaged while the list is open (another program, a bad disk).
    const std::string damaged = "<lastplayer lpname=\"Ann\"/>\n<player name=\"Ann\" <<< broken";
    write_player_file(damaged);
    delete_row(1);
    EXPECT_FALSE(box_shown());
    EXPECT_EQ(list_names(), (std::vector<std::string>{"Ann", "Bo"}));
    m_game.key(SDLK_RETURN);
    m_game.run_seconds(1.2f);
    // The damaged bytes are still there: in place, or kept aside by the
    // profile's own save when it had to start a new file.
    auto read = [](const std::string& path) {
        std::ifstream in(path);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    EXPECT_TRUE(read(player_path()) == damaged || read(player_path() + ".damaged") == damaged);
}

} // namespace
