<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Category</name>
    <message>
        <source>Tower Game</source>
        <translation>Turmspiel</translation>
    </message>
    <message>
        <source>Golf Game</source>
        <translation>Golfspiel</translation>
    </message>
    <message>
        <source>Pyramid Game</source>
        <translation>Pyramidenspiel</translation>
    </message>
    <message>
        <source>Addition Game</source>
        <translation>Additionsspiel</translation>
    </message>
    <message>
        <source>Matching Game</source>
        <translation>Paarspiel</translation>
    </message>
    <message>
        <source>BlackJack Game</source>
        <translation>BlackJack-Spiel</translation>
    </message>
    <message>
        <source>FreeCell Game</source>
        <translation>FreeCell-Spiel</translation>
    </message>
    <message>
        <source>Klondike Game</source>
        <translation>Klondike-Spiel</translation>
    </message>
    <message>
        <source>Canfield Game</source>
        <translation>Canfield-Spiel</translation>
    </message>
    <message>
        <source>Spider Game</source>
        <translation>Spider-Spiel</translation>
    </message>
    <message>
        <source>Fan Game</source>
        <translation>Fächerspiel</translation>
    </message>
    <message>
        <source>Thieves Game</source>
        <translation>Räuberspiel</translation>
    </message>
    <message>
        <source>Castle Game</source>
        <translation>Burgspiel</translation>
    </message>
    <message>
        <source>Gaps Game</source>
        <translation>Lückenspiel</translation>
    </message>
    <message>
        <source>Two Deck Game</source>
        <translation>Spiel mit zwei Decks</translation>
    </message>
    <message>
        <source>One Deck Game</source>
        <translation>Spiel mit einem Deck</translation>
    </message>
    <message>
        <source>Memory Game</source>
        <translation>Gedächtnisspiel</translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Schlechteste</translation>
    </message>
    <message>
        <source>Last Played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>No favourites yet: mark a game with Add to Favorites</source>
        <translation>Noch keine Favoriten: Markieren Sie ein Spiel mit „Zu Favoriten hinzufügen“</translation>
    </message>
    <message>
        <source>No games finished yet: the games you play most will be listed here</source>
        <translation>Noch keine Spiele beendet: Hier stehen die Spiele, die Sie am meisten spielen</translation>
    </message>
    <message>
        <source>No games played yet: the games you played last will be listed here</source>
        <translation>Noch keine Spiele gespielt: Hier stehen die zuletzt gespielten Spiele</translation>
    </message>
    <message>
        <source>No games to list</source>
        <translation>Keine Spiele anzuzeigen</translation>
    </message>
    <message>
        <source>Daily Challenge</source>
        <translation>Tagesaufgabe</translation>
    </message>
    <message>
        <source>Today&apos;s deals of the selected game, the same for every player</source>
        <translation>Die heutigen Austeilungen des gewählten Spiels, für alle Spieler gleich</translation>
    </message>
    <message>
        <source>A game in progress is saved</source>
        <translation>Ein laufendes Spiel ist gespeichert</translation>
    </message>
    <message>
        <source>&lt;p&gt;Select a game to see its table.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wählen Sie ein Spiel, um seinen Tisch zu sehen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Not played yet.</source>
        <translation>Noch nicht gespielt.</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source> 1 game</source>
        <translation> 1 Spiel</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 Spiele</translation>
    </message>
    <message>
        <source>%1 games played (best score: %2)</source>
        <translation>%1 Spiele gespielt (beste Punktzahl: %2)</translation>
    </message>
    <message>
        <source>1 game played (score: %1)</source>
        <translation>1 Spiel gespielt (Punktzahl: %1)</translation>
    </message>
    <message>
        <source>no games finished</source>
        <translation>keine Spiele beendet</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: qarvel [/p PLAYER] [GAME | /o SAVED-GAME]
       qarvel --help | --version

An arcade solitaire: dozens of patience games, each played as timed rounds
for points. Without a game it opens the game chooser.

  GAME             start this game: its name or key, in any case
                   (Klondike, &quot;Spider One Suit&quot;, spideronesuit)
  /p PLAYER        switch to this player first (also -p)
  /o SAVED-GAME    open a saved game (.qarvel) in its own game (also -o)
  --help           print this text and leave
  --version        print the version and leave

When the game is running already, a second start with a game or a saved game
hands it to the running window.

Files:
  ~/.config/Ternwick/Qarvel.conf    settings (under $XDG_CONFIG_HOME when set)
  ~/.local/share/Ternwick/Qarvel/   a folder per player: statistics and saved
                                    games (under $XDG_DATA_HOME when set)
  ~/.local/share/Ternwick/          your own card sets (*.cards, *.dat)
  qarvel.error                      crash reports, in the documents folder
</source>
        <translation>Aufruf: qarvel [/p SPIELER] [SPIEL | /o GESPEICHERTES-SPIEL]
       qarvel --help | --version

Eine Arcade-Patience: Dutzende Patiencen, jede in Runden auf Zeit und um
Punkte gespielt. Ohne Spiel öffnet sie die Spielauswahl.

  SPIEL            dieses Spiel starten: sein Name oder Schlüssel, in beliebiger
                   Schreibweise (Klondike, &quot;Spider One Suit&quot;, spideronesuit)
  /p SPIELER       zuerst zu diesem Spieler wechseln (auch -p)
  /o GESPEICHERTES-SPIEL
                   ein gespeichertes Spiel (.qarvel) in seinem Spiel öffnen
                   (auch -o)
  --help           diesen Text ausgeben und beenden
  --version        die Version ausgeben und beenden

Läuft das Spiel schon, gibt ein zweiter Start mit einem Spiel oder einem
gespeicherten Spiel es an das laufende Fenster weiter.

Dateien:
  ~/.config/Ternwick/Qarvel.conf    Einstellungen (unter $XDG_CONFIG_HOME, wenn gesetzt)
  ~/.local/share/Ternwick/Qarvel/   ein Ordner je Spieler: Statistik und
                                    gespeicherte Spiele (unter $XDG_DATA_HOME,
                                    wenn gesetzt)
  ~/.local/share/Ternwick/          eigene Kartensätze (*.cards, *.dat)
  qarvel.error                      Absturzberichte, im Dokumente-Ordner
</translation>
    </message>
    <message>
        <source>      the card sets, pictures, sounds and help pages ($QARVEL_DATA when set)
</source>
        <translation>      die Kartensätze, Bilder, Klänge und Hilfeseiten ($QARVEL_DATA, wenn gesetzt)
</translation>
    </message>
</context>
<context>
    <name>Daily</name>
    <message>
        <source>Daily Challenge</source>
        <translation>Tagesaufgabe</translation>
    </message>
    <message>
        <source>Today&apos;s ranking: %1, %2 (UTC)</source>
        <translation>Heutige Rangliste: %1, %2 (UTC)</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punktzahl</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>View Daily Page</source>
        <translation>Tagesseite ansehen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The ranking was not retrieved: you cancelled it. Press Retry to ask the server again.</source>
        <translation>Die Rangliste wurde nicht abgerufen: Sie haben abgebrochen. Drücken Sie „Erneut versuchen“, um den Server erneut zu fragen.</translation>
    </message>
    <message>
        <source>Unable to retrieve today&apos;s ranking: the score server could not be reached or gave no usable answer. Check your connection, then press Retry.</source>
        <translation>Die heutige Rangliste konnte nicht abgerufen werden: Der Punkteserver war nicht erreichbar oder gab keine brauchbare Antwort. Prüfen Sie Ihre Verbindung und drücken Sie dann „Erneut versuchen“.</translation>
    </message>
    <message>
        <source>This game was practice: its score %1 is not in the ranking. It would rank %2 of %3.</source>
        <translation>Dieses Spiel war Übung: Seine Punktzahl %1 steht nicht in der Rangliste. Sie wäre auf Rang %2 von %3.</translation>
    </message>
    <message>
        <source>Your score %1 is %2 of %3 today.</source>
        <translation>Ihre Punktzahl %1 ist heute auf Rang %2 von %3.</translation>
    </message>
    <message>
        <source>Your score %1 is not in today&apos;s ranking: it was not submitted, or the server did not verify it. It would rank %2 of %3.</source>
        <translation>Ihre Punktzahl %1 steht nicht in der heutigen Rangliste: Sie wurde nicht übermittelt, oder der Server hat sie nicht bestätigt. Sie wäre auf Rang %2 von %3.</translation>
    </message>
    <message>
        <source>No scores yet today. </source>
        <translation>Heute noch keine Punktzahlen. </translation>
    </message>
    <message>
        <source>You have already played today&apos;s %1 daily challenge (%2, UTC). You can play it again as practice: this game is not added to your statistics and not sent to the daily ranking. The next challenge starts at midnight UTC.</source>
        <translation>Sie haben die heutige Tagesaufgabe von %1 (%2, UTC) schon gespielt. Sie können sie als Übung noch einmal spielen: Dieses Spiel kommt nicht in Ihre Statistik und nicht in die Tagesrangliste. Die nächste Aufgabe beginnt um Mitternacht UTC.</translation>
    </message>
    <message>
        <source>You are in Practice Mode, so today&apos;s %1 daily challenge is played as practice: it is not added to your statistics and not sent to the daily ranking. Your attempt of the day stays unused until you play it outside Practice Mode.</source>
        <translation>Sie sind im Übungsmodus, daher wird die heutige Tagesaufgabe von %1 als Übung gespielt: Sie kommt nicht in Ihre Statistik und nicht in die Tagesrangliste. Ihr Versuch des Tages bleibt unverbraucht, bis Sie außerhalb des Übungsmodus spielen.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Select Card Back</source>
        <translation>Kartenrücken wählen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Native size:</source>
        <translation>Originalgröße:</translation>
    </message>
    <message>
        <source>Custom size:</source>
        <translation>Eigene Größe:</translation>
    </message>
    <message>
        <source>Custom Card Size</source>
        <translation>Eigene Kartengröße</translation>
    </message>
    <message>
        <source>Set #%1: %2 x %3</source>
        <translation>Satz %1: %2 × %3</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Include in Favorites</source>
        <translation>Zu den Favoriten</translation>
    </message>
    <message>
        <source>Enable AutoPlay</source>
        <translation>Automatisch spielen</translation>
    </message>
    <message>
        <source>Solitaire</source>
        <translation>Patience</translation>
    </message>
    <message>
        <source>Please enter a player name.  Settings, statistics, and games are saved for each player.</source>
        <translation>Bitte geben Sie einen Spielernamen ein. Einstellungen, Statistiken und Spiele werden für jeden Spieler gespeichert.</translation>
    </message>
    <message>
        <source>Please enter a player name.</source>
        <translation>Bitte geben Sie einen Spielernamen ein.</translation>
    </message>
</context>
<context>
    <name>Filter</name>
    <message>
        <source>All Games</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Most Played</source>
        <translation>Meistgespielt</translation>
    </message>
    <message>
        <source>Most Recent</source>
        <translation>Zuletzt gespielt</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Triple Towers</source>
        <translation>Drei Türme</translation>
    </message>
    <message>
        <source>Triple Peaks</source>
        <translation>Drei Gipfel</translation>
    </message>
    <message>
        <source>Twin Peaks</source>
        <translation>Zwillingsgipfel</translation>
    </message>
    <message>
        <source>Crown Peaks</source>
        <translation>Kronengipfel</translation>
    </message>
    <message>
        <source>Rapunzel</source>
        <translation>Rapunzel</translation>
    </message>
    <message>
        <source>Golf</source>
        <translation>Golf</translation>
    </message>
    <message>
        <source>Putt Putt</source>
        <translation>Minigolf</translation>
    </message>
    <message>
        <source>Driving Range</source>
        <translation>Übungsplatz</translation>
    </message>
    <message>
        <source>Night Golf</source>
        <translation>Nachtgolf</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Hidden Pyramid</source>
        <translation>Verdeckte Pyramide</translation>
    </message>
    <message>
        <source>Picking Pairs</source>
        <translation>Paare pflücken</translation>
    </message>
    <message>
        <source>Double Pyramid</source>
        <translation>Doppelpyramide</translation>
    </message>
    <message>
        <source>Cheops</source>
        <translation>Cheops</translation>
    </message>
    <message>
        <source>King Tut</source>
        <translation>Tutanchamun</translation>
    </message>
    <message>
        <source>Hidden Sums</source>
        <translation>Verdeckte Summen</translation>
    </message>
    <message>
        <source>Get 11</source>
        <translation>Elf gewinnt</translation>
    </message>
    <message>
        <source>Fourteen Out</source>
        <translation>Vierzehn raus</translation>
    </message>
    <message>
        <source>Fifteen Rush</source>
        <translation>Fünfzehn im Sturm</translation>
    </message>
    <message>
        <source>Five Piles</source>
        <translation>Fünf Stapel</translation>
    </message>
    <message>
        <source>Fourteen Up</source>
        <translation>Vierzehn hoch</translation>
    </message>
    <message>
        <source>Nestor</source>
        <translation>Nestor</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Patient Pairs</source>
        <translation>Geduldige Paare</translation>
    </message>
    <message>
        <source>Aces Up</source>
        <translation>Asse hoch</translation>
    </message>
    <message>
        <source>BlackJack Best</source>
        <translation>BlackJack Bestes</translation>
    </message>
    <message>
        <source>BlackJack Speed</source>
        <translation>BlackJack Tempo</translation>
    </message>
    <message>
        <source>FreeCell</source>
        <translation>FreeCell</translation>
    </message>
    <message>
        <source>ForeCell</source>
        <translation>ForeCell</translation>
    </message>
    <message>
        <source>Three Cells</source>
        <translation>Drei Zellen</translation>
    </message>
    <message>
        <source>Two Cells</source>
        <translation>Zwei Zellen</translation>
    </message>
    <message>
        <source>Four By Ten</source>
        <translation>Vier mal zehn</translation>
    </message>
    <message>
        <source>Seven By Five</source>
        <translation>Sieben mal fünf</translation>
    </message>
    <message>
        <source>Seven By Four</source>
        <translation>Sieben mal vier</translation>
    </message>
    <message>
        <source>Sea Towers</source>
        <translation>Meerestürme</translation>
    </message>
    <message>
        <source>Sea Towers Kings</source>
        <translation>Meerestürme mit Königen</translation>
    </message>
    <message>
        <source>Double SeaTowers</source>
        <translation>Doppelte Meerestürme</translation>
    </message>
    <message>
        <source>Baker&apos;s Game</source>
        <translation>Bäckerspiel</translation>
    </message>
    <message>
        <source>Eight Off</source>
        <translation>Acht weg</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pinguin</translation>
    </message>
    <message>
        <source>Klondike</source>
        <translation>Klondike</translation>
    </message>
    <message>
        <source>Klondike Free</source>
        <translation>Klondike frei</translation>
    </message>
    <message>
        <source>Klondike Deal Three</source>
        <translation>Klondike, drei ziehen</translation>
    </message>
    <message>
        <source>Double Klondike</source>
        <translation>Doppel-Klondike</translation>
    </message>
    <message>
        <source>Double Klondike Deal Three</source>
        <translation>Doppel-Klondike, drei ziehen</translation>
    </message>
    <message>
        <source>Lady Jane</source>
        <translation>Lady Jane</translation>
    </message>
    <message>
        <source>Yukon</source>
        <translation>Yukon</translation>
    </message>
    <message>
        <source>Russian Solitaire</source>
        <translation>Russische Patience</translation>
    </message>
    <message>
        <source>Australian Patience</source>
        <translation>Australische Patience</translation>
    </message>
    <message>
        <source>Canfield</source>
        <translation>Canfield</translation>
    </message>
    <message>
        <source>Canfield Deal Three</source>
        <translation>Canfield, drei ziehen</translation>
    </message>
    <message>
        <source>Demons and Thieves</source>
        <translation>Dämonen und Räuber</translation>
    </message>
    <message>
        <source>Spider</source>
        <translation>Spider</translation>
    </message>
    <message>
        <source>Spider One Suit</source>
        <translation>Spider, eine Farbe</translation>
    </message>
    <message>
        <source>Spider Two Suits</source>
        <translation>Spider, zwei Farben</translation>
    </message>
    <message>
        <source>Spider Web</source>
        <translation>Spinnennetz</translation>
    </message>
    <message>
        <source>Scorpion</source>
        <translation>Skorpion</translation>
    </message>
    <message>
        <source>Classic Scorpion</source>
        <translation>Klassischer Skorpion</translation>
    </message>
    <message>
        <source>Scorpion II</source>
        <translation>Skorpion II</translation>
    </message>
    <message>
        <source>Fast Fan</source>
        <translation>Schneller Fächer</translation>
    </message>
    <message>
        <source>Free Fan</source>
        <translation>Freier Fächer</translation>
    </message>
    <message>
        <source>Free Fan Easy</source>
        <translation>Freier Fächer, leicht</translation>
    </message>
    <message>
        <source>La Belle Lucie</source>
        <translation>La Belle Lucie</translation>
    </message>
    <message>
        <source>Black Hole</source>
        <translation>Schwarzes Loch</translation>
    </message>
    <message>
        <source>Binary Star</source>
        <translation>Doppelstern</translation>
    </message>
    <message>
        <source>Forty Thieves</source>
        <translation>Vierzig Räuber</translation>
    </message>
    <message>
        <source>Interchange</source>
        <translation>Austausch</translation>
    </message>
    <message>
        <source>Thieves of Egypt</source>
        <translation>Räuber Ägyptens</translation>
    </message>
    <message>
        <source>Beleaguered Castle</source>
        <translation>Belagerte Burg</translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation>Lücken</translation>
    </message>
    <message>
        <source>Montana</source>
        <translation>Montana</translation>
    </message>
    <message>
        <source>Aces and Kings</source>
        <translation>Asse und Könige</translation>
    </message>
    <message>
        <source>Cruel</source>
        <translation>Grausam</translation>
    </message>
    <message>
        <source>Osmosis</source>
        <translation>Osmose</translation>
    </message>
    <message>
        <source>Pelmanism</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>FreeCell Kings</source>
        <translation>FreeCell mit Königen</translation>
    </message>
    <message>
        <source>Seven By Four Kings</source>
        <translation>Sieben mal vier mit Königen</translation>
    </message>
    <message>
        <source>Ten By One</source>
        <translation>Zehn mal eins</translation>
    </message>
    <message>
        <source>Baker&apos;s Game Kings</source>
        <translation>Bäckerspiel mit Königen</translation>
    </message>
    <message>
        <source>Eight On</source>
        <translation>Acht drauf</translation>
    </message>
    <message>
        <source>Tuxedo</source>
        <translation>Smoking</translation>
    </message>
    <message>
        <source>Opus</source>
        <translation>Opus</translation>
    </message>
    <message>
        <source>Klondike Free Deal Three</source>
        <translation>Klondike frei, drei ziehen</translation>
    </message>
    <message>
        <source>Double Klondike Kings</source>
        <translation>Doppel-Klondike mit Königen</translation>
    </message>
    <message>
        <source>Double Klondike Kings Deal Three</source>
        <translation>Doppel-Klondike mit Königen, drei ziehen</translation>
    </message>
    <message>
        <source>Scorpion Kings</source>
        <translation>Skorpion mit Königen</translation>
    </message>
    <message>
        <source>Interchange Kings</source>
        <translation>Austausch mit Königen</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Qarvel Help Center</source>
        <translation>Qarvel-Hilfecenter</translation>
    </message>
    <message>
        <source>The help page &quot;%1&quot; could not be found or read in %2.

The installation of Qarvel may be damaged; installing it again restores the help.</source>
        <translation>Die Hilfeseite „%1“ wurde in %2 nicht gefunden oder konnte nicht gelesen werden.

Die Installation von Qarvel ist vielleicht beschädigt; eine neue Installation stellt die Hilfe wieder her.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back to the page read before</source>
        <translation>Zurück zur vorher gelesenen Seite</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Forward to the next page again</source>
        <translation>Wieder vor zur nächsten Seite</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>The contents: how to play Qarvel</source>
        <translation>Der Inhalt: So spielen Sie Qarvel</translation>
    </message>
    <message>
        <source>Qarvel Help</source>
        <translation>Qarvel-Hilfe</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Whether this deal can still be won from here</source>
        <translation>Ob diese Austeilung von hier aus noch gewonnen werden kann</translation>
    </message>
    <message>
        <source>Not winnable</source>
        <translation>Nicht gewinnbar</translation>
    </message>
    <message>
        <source>Winnable</source>
        <translation>Gewinnbar</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>No hint could be found for this position.</source>
        <translation>Für diese Stellung wurde kein Tipp gefunden.</translation>
    </message>
    <message>
        <source>There is no move to suggest.</source>
        <translation>Es gibt keinen Zug vorzuschlagen.</translation>
    </message>
    <message>
        <source>This deal can no longer be won: the hint keeps the most options open.</source>
        <translation>Diese Austeilung kann nicht mehr gewonnen werden: Der Tipp hält die meisten Möglichkeiten offen.</translation>
    </message>
    <message>
        <source>No winning line was found in time: the hint keeps the most options open.</source>
        <translation>Rechtzeitig wurde kein gewinnender Weg gefunden: Der Tipp hält die meisten Möglichkeiten offen.</translation>
    </message>
</context>
<context>
    <name>Interface</name>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>The Games</source>
        <translation>Die Spiele</translation>
    </message>
    <message>
        <source>Card Sets</source>
        <translation>Kartensätze</translation>
    </message>
    <message>
        <source>Latest Version</source>
        <translation>Neueste Version</translation>
    </message>
    <message>
        <source>Qarvel on the Web</source>
        <translation>Qarvel im Web</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Newsletter</translation>
    </message>
    <message>
        <source>Discussion Forum</source>
        <translation>Diskussionsforum</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Show the Help Center when Qarvel starts</source>
        <translation>Das Hilfecenter beim Start von Qarvel zeigen</translation>
    </message>
    <message>
        <source>ARCADE SOLITAIRE</source>
        <translation>ARCADE-PATIENCE</translation>
    </message>
    <message>
        <source>75 patience games</source>
        <translation>75 Patiencen</translation>
    </message>
    <message>
        <source>played in timed rounds</source>
        <translation>in Zeitrunden gespielt</translation>
    </message>
    <message>
        <source>Seventy-five solitaire games</source>
        <translation>Fünfundsiebzig Patiencen</translation>
    </message>
    <message>
        <source>Cards, sounds and pictures drawn for Qarvel</source>
        <translation>Karten, Klänge und Bilder, für Qarvel gezeichnet</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>Press Esc to play on</source>
        <translation>Weiter mit Esc</translation>
    </message>
    <message>
        <source>HELP CENTER</source>
        <translation>HILFECENTER</translation>
    </message>
    <message>
        <source>Everything about the game, one click away.</source>
        <translation>Alles über das Spiel, einen Klick entfernt.</translation>
    </message>
    <message>
        <source>Rounds, goals, the time bonus and how to move cards.</source>
        <translation>Runden, Ziele, der Zeitbonus und wie man Karten bewegt.</translation>
    </message>
    <message>
        <source>The rules and scoring of every game.</source>
        <translation>Regeln und Wertung jedes Spiels.</translation>
    </message>
    <message>
        <source>More card faces and backs for the Card Set menu.</source>
        <translation>Mehr Kartenbilder und -rücken für das Menü Kartensatz.</translation>
    </message>
    <message>
        <source>See whether a newer Qarvel is out.</source>
        <translation>Sehen, ob es ein neueres Qarvel gibt.</translation>
    </message>
    <message>
        <source>News, tips and the high-score tables.</source>
        <translation>Neuigkeiten, Tipps und die Bestenlisten.</translation>
    </message>
    <message>
        <source>Hear about new games first.</source>
        <translation>Als Erste von neuen Spielen hören.</translation>
    </message>
    <message>
        <source>Trade strategies with other players.</source>
        <translation>Strategien mit anderen austauschen.</translation>
    </message>
    <message>
        <source>Questions, ideas and problems.</source>
        <translation>Fragen, Ideen und Probleme.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Large Icons</source>
        <translation>Große Symbole</translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation>Kleine Symbole</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Take Score</source>
        <translation>Punkte nehmen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Daily Challenge</source>
        <translation>&amp;Tagesaufgabe</translation>
    </message>
    <message>
        <source>&amp;Open...	F5</source>
        <translation>Ö&amp;ffnen...	F5</translation>
    </message>
    <message>
        <source>&amp;Save...	F6</source>
        <translation>&amp;Speichern...	F6</translation>
    </message>
    <message>
        <source>Add to &amp;Favorites</source>
        <translation>Zu &amp;Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Create Desktop Shortcut</source>
        <translation>&amp;Verknüpfung auf dem Schreibtisch</translation>
    </message>
    <message>
        <source>E&amp;xit	Ctrl+X</source>
        <translation>&amp;Beenden	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Aktion</translation>
    </message>
    <message>
        <source>&amp;Take Score	Space</source>
        <translation>&amp;Punkte nehmen	Space</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+U</source>
        <translation>&amp;Rückgängig	Ctrl+U</translation>
    </message>
    <message>
        <source>&amp;Hint	H</source>
        <translation>&amp;Tipp	H</translation>
    </message>
    <message>
        <source>&amp;Pause	Esc</source>
        <translation>Pa&amp;use	Esc</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Game...</source>
        <translation>&amp;Spiel...</translation>
    </message>
    <message>
        <source>St&amp;atistics</source>
        <translation>St&amp;atistik</translation>
    </message>
    <message>
        <source>Game &amp;Saving</source>
        <translation>Spiel &amp;speichern</translation>
    </message>
    <message>
        <source>Card &amp;Backs...</source>
        <translation>Karten&amp;rücken...</translation>
    </message>
    <message>
        <source>Card Set</source>
        <translation>Kartensatz</translation>
    </message>
    <message>
        <source>Card Size</source>
        <translation>Kartengröße</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Riesig</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Tiny</source>
        <translation>Winzig</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Eigene...</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Rules	F1</source>
        <translation>&amp;Regeln	F1</translation>
    </message>
    <message>
        <source>Qarvel on the Web</source>
        <translation>Qarvel im Web</translation>
    </message>
    <message>
        <source>Download Latest Version</source>
        <translation>Neueste Version herunterladen</translation>
    </message>
    <message>
        <source>Download Additional Card Sets</source>
        <translation>Weitere Kartensätze herunterladen</translation>
    </message>
    <message>
        <source>View High Scores</source>
        <translation>Bestenliste ansehen</translation>
    </message>
    <message>
        <source>Free Email Newsletter</source>
        <translation>Kostenloser E-Mail-Newsletter</translation>
    </message>
    <message>
        <source>Customer Service</source>
        <translation>Kundendienst</translation>
    </message>
    <message>
        <source>Discussion Forum</source>
        <translation>Diskussionsforum</translation>
    </message>
    <message>
        <source>Online Games</source>
        <translation>Online-Spiele</translation>
    </message>
    <message>
        <source>&amp;Help Center	F2</source>
        <translation>&amp;Hilfecenter	F2</translation>
    </message>
    <message>
        <source>&amp;About	F3</source>
        <translation>Ü&amp;ber	F3</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>&amp;Zufall</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regeln</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Bestenliste...</translation>
    </message>
    <message>
        <source>Practice Mode</source>
        <translation>Übungsmodus</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>&amp;Games	F1</source>
        <translation>&amp;Spiele	F1</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Solid Color</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>Stretched Image</source>
        <translation>Gestrecktes Bild</translation>
    </message>
    <message>
        <source>Tiled Image</source>
        <translation>Gekacheltes Bild</translation>
    </message>
    <message>
        <source>Use Global Background</source>
        <translation>Gemeinsamen Hintergrund verwenden</translation>
    </message>
    <message>
        <source>Set Background for All Games (Global Background)</source>
        <translation>Hintergrund für alle Spiele (gemeinsamer Hintergrund)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>Set All Games to Global Background</source>
        <translation>Alle Spiele auf gemeinsamen Hintergrund setzen</translation>
    </message>
    <message>
        <source>Change Background for All Games (Global Background)</source>
        <translation>Hintergrund aller Spiele ändern (gemeinsamer Hintergrund)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>City, state, and country:</source>
        <translation>Ort, Region und Land:</translation>
    </message>
    <message>
        <source>Email address:</source>
        <translation>E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Timeout:</source>
        <translation>Zeitlimit:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a player name.</source>
        <translation>„%1“ kann nicht als Spielername verwendet werden.</translation>
    </message>
    <message>
        <source>Add Player</source>
        <translation>Spieler hinzufügen</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete &apos;%1&apos;?</source>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Player</source>
        <translation>Spieler löschen</translation>
    </message>
    <message>
        <source>Also delete the statistics and saved games of &apos;%1&apos;</source>
        <translation>Auch die Statistik und gespeicherten Spiele von „%1“ löschen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Save games automatically</source>
        <translation>Spiele automatisch speichern</translation>
    </message>
    <message>
        <source>Prompt before resigning</source>
        <translation>Vor dem Aufgeben nachfragen</translation>
    </message>
    <message>
        <source>Show &apos;Take Score&apos; button</source>
        <translation>Schaltfläche „Punkte nehmen“ zeigen</translation>
    </message>
    <message>
        <source>Display game tool bar</source>
        <translation>Werkzeugleiste zeigen</translation>
    </message>
    <message>
        <source>Display date/time in statistics</source>
        <translation>Datum/Uhrzeit in der Statistik zeigen</translation>
    </message>
    <message>
        <source>Display keyboard shortcuts</source>
        <translation>Tastenkürzel zeigen</translation>
    </message>
    <message>
        <source>Pause game when losing focus</source>
        <translation>Spiel anhalten, wenn das Fenster nicht aktiv ist</translation>
    </message>
    <message>
        <source>Enable automatic scrolling</source>
        <translation>Automatisch blättern</translation>
    </message>
    <message>
        <source>Minimize window to taskbar icon</source>
        <translation>Fenster als Symbol in die Taskleiste legen</translation>
    </message>
    <message>
        <source>Play game sounds</source>
        <translation>Spielklänge abspielen</translation>
    </message>
    <message>
        <source>Preferred game count:</source>
        <translation>Bevorzugte Anzahl Spiele:</translation>
    </message>
    <message>
        <source>Most Played</source>
        <translation>Meistgespielt</translation>
    </message>
    <message>
        <source>Most Recent</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Wie die Arbeitsumgebung</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>A new language shows when Qarvel starts again.</source>
        <translation>Eine neue Sprache erscheint beim nächsten Start von Qarvel.</translation>
    </message>
    <message>
        <source>Animate automatic card movements</source>
        <translation>Automatische Kartenbewegungen animieren</translation>
    </message>
    <message>
        <source>Card Set:</source>
        <translation>Kartensatz:</translation>
    </message>
    <message>
        <source>Card Size:</source>
        <translation>Kartengröße:</translation>
    </message>
    <message>
        <source>Select Card Back...</source>
        <translation>Kartenrücken wählen...</translation>
    </message>
    <message>
        <source>Download Additional Card Sets</source>
        <translation>Weitere Kartensätze herunterladen</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>huge</source>
        <translation>riesig</translation>
    </message>
    <message>
        <source>large</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>small</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>tiny</source>
        <translation>winzig</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>eigene</translation>
    </message>
</context>
<context>
    <name>Ordinal</name>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>Rounds</name>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Sorry!
You did not reach the required score.</source>
        <translation>Schade!
Sie haben die nötige Punktzahl nicht erreicht.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Submit High Score Data</source>
        <translation>Punktzahl einreichen</translation>
    </message>
    <message>
        <source>Final score: %1
Rank: %2</source>
        <translation>Endstand: %1
Rang: %2</translation>
    </message>
    <message>
        <source>Played with Hints: Not Submitted</source>
        <translation>Mit Tipps gespielt: nicht eingereicht</translation>
    </message>
    <message>
        <source>A game played with hints is kept in your statistics but never submitted online.</source>
        <translation>Ein Spiel mit Tipps bleibt in Ihrer Statistik, wird aber nie online eingereicht.</translation>
    </message>
    <message>
        <source>Round Over</source>
        <translation>Runde vorbei</translation>
    </message>
    <message>
        <source>Congratulations!
You have qualified for the next round.</source>
        <translation>Glückwunsch!
Sie haben sich für die nächste Runde qualifiziert.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Retrieve Score Data</source>
        <translation>Punktdaten abrufen</translation>
    </message>
    <message>
        <source>Current score: %1
Current rank: %2</source>
        <translation>Aktuelle Punktzahl: %1
Aktueller Rang: %2</translation>
    </message>
</context>
<context>
    <name>Saving</name>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file?</source>
        <translation>Möchten Sie die vorhandene Datei überschreiben?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>The automatically saved game %1 cannot be opened: the file is damaged. A new game is dealt.</source>
        <translation>Das automatisch gespeicherte Spiel %1 kann nicht geöffnet werden: Die Datei ist beschädigt. Ein neues Spiel wird ausgeteilt.</translation>
    </message>
    <message>
        <source>The game could not be saved automatically to %1.</source>
        <translation>Das Spiel konnte nicht automatisch in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The game cannot be saved as %1: Qarvel keeps the automatic save of this game there. Please choose another name.</source>
        <translation>Das Spiel kann nicht als %1 gespeichert werden: Dort legt Qarvel die automatische Speicherung dieses Spiels ab. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The game could not be saved to %1. Any file that was there is unchanged.</source>
        <translation>Das Spiel konnte nicht in %1 gespeichert werden. Eine dort vorhandene Datei ist unverändert.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be opened: the file is damaged, belongs to no game of Qarvel, or holds a move the rules do not allow.</source>
        <translation>Das gespeicherte Spiel %1 kann nicht geöffnet werden: Die Datei ist beschädigt, gehört zu keinem Spiel von Qarvel oder enthält einen Zug, den die Regeln nicht erlauben.</translation>
    </message>
</context>
<context>
    <name>Scoreboard</name>
    <message>
        <source>SCORE</source>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>TIME BONUS</source>
        <translation>ZEITBONUS</translation>
    </message>
    <message>
        <source>ROUND %1</source>
        <translation>RUNDE %1</translation>
    </message>
    <message>
        <source>GOAL: %1</source>
        <translation>ZIEL: %1</translation>
    </message>
    <message>
        <source>CURRENT RUN</source>
        <translation>AKTUELLE SERIE</translation>
    </message>
    <message>
        <source>LONGEST RUN</source>
        <translation>LÄNGSTE SERIE</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>View High Scores</source>
        <translation>Bestenliste ansehen</translation>
    </message>
    <message>
        <source>Submit High Score Data</source>
        <translation>Punktzahl einreichen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>Enter your city, state, and country:</source>
        <translation>Ihr Ort, Ihre Region und Ihr Land:</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>Ihre E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Online High Scores</source>
        <translation>Online-Bestenliste</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Overall rank:</source>
        <translation>Gesamtrang:</translation>
    </message>
    <message>
        <source>Recent rank:</source>
        <translation>Aktueller Rang:</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>%1 (hints)</source>
        <translation>%1 (Tipps)</translation>
    </message>
    <message>
        <source>Played with hints: not submitted online</source>
        <translation>Mit Tipps gespielt: nicht online eingereicht</translation>
    </message>
    <message>
        <source>[in progress]</source>
        <translation>[läuft]</translation>
    </message>
    <message>
        <source>Overall rank: %1</source>
        <translation>Gesamtrang: %1</translation>
    </message>
    <message>
        <source>[unranked]</source>
        <translation>[ohne Rang]</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Recent rank: %1</source>
        <translation>Aktueller Rang: %1</translation>
    </message>
    <message>
        <source>Recent rank: %1 of last %2</source>
        <translation>Aktueller Rang: %1 der letzten %2</translation>
    </message>
    <message>
        <source>Submit Top %1 Scores</source>
        <translation>Beste %1 Punktzahlen einreichen</translation>
    </message>
    <message>
        <source>The server could not verify this score: %1</source>
        <translation>Der Server konnte diese Punktzahl nicht bestätigen: %1</translation>
    </message>
    <message>
        <source>The server kept this score as unverified: it ranks nowhere.</source>
        <translation>Der Server hat diese Punktzahl als unbestätigt behalten: Sie erscheint in keiner Rangliste.</translation>
    </message>
    <message>
        <source>Unable to submit high score.</source>
        <translation>Die Punktzahl kann nicht eingereicht werden.</translation>
    </message>
    <message>
        <source>Unable to submit high scores.</source>
        <translation>Die Punktzahlen können nicht eingereicht werden.</translation>
    </message>
    <message>
        <source>Error submitting high score.</source>
        <translation>Fehler beim Einreichen der Punktzahl.</translation>
    </message>
    <message>
        <source>Unable to retrieve online high scores.</source>
        <translation>Die Online-Bestenliste kann nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>No Score Data</source>
        <translation>Keine Punktdaten</translation>
    </message>
    <message>
        <source>Press &apos;Retrieve Score Data&apos; Button.</source>
        <translation>Drücken Sie „Punktdaten abrufen“.</translation>
    </message>
    <message>
        <source>Submitting high scores...</source>
        <translation>Punktzahlen werden eingereicht...</translation>
    </message>
    <message>
        <source>Retrieving online high scores...</source>
        <translation>Online-Bestenliste wird abgerufen...</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punktzahl</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Date Played</source>
        <translation>Gespielt am</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Overall Rank</source>
        <translation>Gesamtrang</translation>
    </message>
    <message>
        <source>Recent Rank</source>
        <translation>Aktueller Rang</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Daily Challenge</source>
        <translation>Tagesaufgabe</translation>
    </message>
    <message>
        <source>Statistics for %1</source>
        <translation>Statistik für %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Submit Highest Score</source>
        <translation>Höchste Punktzahl einreichen</translation>
    </message>
    <message>
        <source>Submit Top Scores</source>
        <translation>Beste Punktzahlen einreichen</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the daily challenge statistics?</source>
        <translation>Möchten Sie die Statistik der Tagesaufgabe wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the statistics?</source>
        <translation>Möchten Sie die Statistik wirklich löschen?</translation>
    </message>
    <message>
        <source>Clear Statistics</source>
        <translation>Statistik löschen</translation>
    </message>
    <message>
        <source>Games Played: %1</source>
        <translation>Gespielte Spiele: %1</translation>
    </message>
    <message>
        <source>Best Score: %1</source>
        <translation>Beste Punktzahl: %1</translation>
    </message>
    <message>
        <source>Average Score: %1</source>
        <translation>Durchschnitt: %1</translation>
    </message>
    <message>
        <source>Highest Round: %1</source>
        <translation>Höchste Runde: %1</translation>
    </message>
    <message>
        <source>Last 10 Games - Average: %1</source>
        <translation>Letzte 10 Spiele – Schnitt: %1</translation>
    </message>
    <message>
        <source>Last 100 Games - Average: %1</source>
        <translation>Letzte 100 Spiele – Schnitt: %1</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>There is no move to undo.</source>
        <translation>Es gibt keinen Zug zum Rückgängigmachen.</translation>
    </message>
    <message>
        <source>Undo needs a score above 0: each undo costs %1 points.</source>
        <translation>Rückgängig braucht eine Punktzahl über 0: Jedes Rückgängigmachen kostet %1 Punkte.</translation>
    </message>
    <message>
        <source>A hint needs a score above 0: each hint costs %1 points.</source>
        <translation>Ein Tipp braucht eine Punktzahl über 0: Jeder Tipp kostet %1 Punkte.</translation>
    </message>
    <message>
        <source>Do you want to resign the current game?</source>
        <translation>Möchten Sie das laufende Spiel aufgeben?</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Take the score and end the round (Space). Drag to move.</source>
        <translation>Die Punkte nehmen und die Runde beenden (Leertaste). Zum Verschieben ziehen.</translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>NEHMEN</translation>
    </message>
    <message>
        <source>TAKE
SCORE</source>
        <translation>PUNKTE
NEHMEN</translation>
    </message>
    <message>
        <source>Take Score</source>
        <translation>Punkte nehmen</translation>
    </message>
    <message>
        <source>Hide This Button</source>
        <translation>Diese Schaltfläche ausblenden</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Graphic files (*.bmp *.jpg *.jpeg *.png)</source>
        <translation>Bilddateien (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>BMP files (*.bmp)</source>
        <translation>BMP-Dateien (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG files (*.jpg *.jpeg)</source>
        <translation>JPEG-Dateien (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Daily Challenge %1%2</source>
        <translation>Tagesaufgabe %1%2</translation>
    </message>
    <message>
        <source> (practice)</source>
        <translation> (Übung)</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <translation>Austeilung %1</translation>
    </message>
    <message>
        <source>Qarvel files (*.qarvel *.qvl)</source>
        <translation>Qarvel-Dateien (*.qarvel *.qvl)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>A desktop shortcut has been created for %1.</source>
        <translation>Für %1 wurde eine Verknüpfung auf dem Schreibtisch angelegt.</translation>
    </message>
    <message>
        <source>Unable to open this address:
%1

No web browser or e-mail program could be started for it.</source>
        <translation>Diese Adresse kann nicht geöffnet werden:
%1

Es konnte kein Webbrowser und kein E-Mail-Programm dafür gestartet werden.</translation>
    </message>
    <message>
        <source>You are currently in Practice Mode.  In this mode, game rounds do not automatically end when the time bonus is gone.  However, scores earned in practice mode are not added to your statistics, and they are not eligible for high scores.</source>
        <translation>Sie sind im Übungsmodus. In diesem Modus enden Runden nicht von selbst, wenn der Zeitbonus aufgebraucht ist. Punkte aus dem Übungsmodus kommen aber nicht in Ihre Statistik und zählen nicht für die Bestenliste.</translation>
    </message>
    <message>
        <source>Practice Mode</source>
        <translation>Übungsmodus</translation>
    </message>
</context>
<context>
    <name>clAnnouncer</name>
    <message>
        <source>Game announcements</source>
        <translation>Spielansagen</translation>
    </message>
</context>
<context>
    <name>clFocusCursor</name>
    <message>
        <source>Picked up %1.</source>
        <translation>%1 aufgenommen.</translation>
    </message>
    <message>
        <source>Selected %1.</source>
        <translation>%1 ausgewählt.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 ist leer.</translation>
    </message>
    <message>
        <source>%1 cannot be picked up.</source>
        <translation>%1 kann nicht aufgenommen werden.</translation>
    </message>
    <message>
        <source>%1 and %2 more cards</source>
        <extracomment>Cards picked up: the lowest card&apos;s name and how many there are.</extracomment>
        <translation>%1 und %2 weitere Karten</translation>
    </message>
    <message>
        <source>%1 takes no cards.</source>
        <translation>%1 nimmt keine Karten.</translation>
    </message>
    <message>
        <source>%1 cannot go on the empty %2.</source>
        <extracomment>A refused drop: the cards, then the empty pile (&quot;the Seven of Hearts cannot go on the empty Foundation 1&quot;).</extracomment>
        <translation>%1 kann nicht auf leeres Feld %2.</translation>
    </message>
    <message>
        <source>%1 cannot go on the %2 in %3.</source>
        <extracomment>A refused drop: the cards, the card they were dropped on, its pile.</extracomment>
        <translation>%1 kann nicht auf %2 in %3.</translation>
    </message>
    <message>
        <source>Put back.</source>
        <translation>Zurückgelegt.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The cursor on a pile with no cards: &quot;Tableau 3: empty&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The cursor on a card: its name, then its pile (&quot;Seven of Hearts, Tableau 3&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Deal %1.</source>
        <translation>Austeilung %1.</translation>
    </message>
    <message>
        <source>Move undone.</source>
        <translation>Zug zurückgenommen.</translation>
    </message>
    <message>
        <source>%1 to %2.</source>
        <extracomment>A move: the card moved and where it went (&quot;Seven of Hearts to Tableau 3&quot;).</extracomment>
        <translation>%1 nach %2.</translation>
    </message>
    <message>
        <source>%1 removed.</source>
        <translation>%1 entfernt.</translation>
    </message>
    <message>
        <source>%1 and %2 removed.</source>
        <translation>%1 und %2 entfernt.</translation>
    </message>
    <message>
        <source>%1 cards removed.</source>
        <translation>%1 Karten entfernt.</translation>
    </message>
    <message>
        <source>Stock: %1 turned up.</source>
        <translation>Talon: %1 aufgedeckt.</translation>
    </message>
    <message>
        <source>Stock used.</source>
        <translation>Talon aufgebraucht.</translation>
    </message>
    <message>
        <source>Score %1, goal %2, time bonus %3, round %4.</source>
        <translation>Punkte %1, Ziel %2, Zeitbonus %3, Runde %4.</translation>
    </message>
    <message>
        <source>Game over in round %1. Score %2.</source>
        <translation>Spiel vorbei in Runde %1. Punkte %2.</translation>
    </message>
    <message>
        <source>Round %1 won. Score %2.</source>
        <translation>Runde %1 gewonnen. Punkte %2.</translation>
    </message>
</context>
<context>
    <name>clGameList</name>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Picture of the selected game</source>
        <translation>Bild des gewählten Spiels</translation>
    </message>
</context>
<context>
    <name>clTableAccessible</name>
    <message>
        <source>Card table</source>
        <translation>Kartentisch</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <translation>Anzeigetafel</translation>
    </message>
    <message>
        <source>Card %1 of %2 in %3</source>
        <extracomment>Where a card lies: its place in the pile, counted from the bottom.</extracomment>
        <translation>Karte %1 von %2 in %3</translation>
    </message>
</context>
<context>
    <name>clTableNames</name>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>face-down card</source>
        <translation>verdeckte Karte</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: its rank, then its suit (&quot;Seven of Hearts&quot;).</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Foundation %1</source>
        <translation>Ablage %1</translation>
    </message>
    <message>
        <source>Tableau %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Reserve %1</source>
        <translation>Reserve %1</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Talon</translation>
    </message>
    <message>
        <source>Waste</source>
        <translation>Abwurf</translation>
    </message>
    <message>
        <source>Pile %1</source>
        <translation>Stapel %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>1 card</source>
        <translation>1 Karte</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 Karten</translation>
    </message>
    <message>
        <source>%1, %2 face up</source>
        <extracomment>What lies on a pile: its cards, then how many of them show their face.</extracomment>
        <translation>%1, %2 offen</translation>
    </message>
</context>
</TS>
