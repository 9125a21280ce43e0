-- The settings of this build's channel. The desktop host points routerURL at its practice server.
routerURL = "http://127.0.0.1:8880/router"
-- No channel plugin: players sign in with the game's own accounts.
ProtocolType = ""
Login_PHP = "/login_practice.php"
ChannelType = "tavrosk"
From_Third_Platform_id = "0"
TalkingDataChannelID = "tavrosk"
-- The page of the studio's other games, opened from the title's options.
OtherGamesURL = "https://games.tavrosk.example/"
