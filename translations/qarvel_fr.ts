<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Category</name>
    <message>
        <source>Tower Game</source>
        <translation>Jeu de tours</translation>
    </message>
    <message>
        <source>Golf Game</source>
        <translation>Jeu de golf</translation>
    </message>
    <message>
        <source>Pyramid Game</source>
        <translation>Jeu de pyramide</translation>
    </message>
    <message>
        <source>Addition Game</source>
        <translation>Jeu d&apos;addition</translation>
    </message>
    <message>
        <source>Matching Game</source>
        <translation>Jeu de paires</translation>
    </message>
    <message>
        <source>BlackJack Game</source>
        <translation>Jeu de BlackJack</translation>
    </message>
    <message>
        <source>FreeCell Game</source>
        <translation>Jeu de FreeCell</translation>
    </message>
    <message>
        <source>Klondike Game</source>
        <translation>Jeu de Klondike</translation>
    </message>
    <message>
        <source>Canfield Game</source>
        <translation>Jeu de Canfield</translation>
    </message>
    <message>
        <source>Spider Game</source>
        <translation>Jeu de Spider</translation>
    </message>
    <message>
        <source>Fan Game</source>
        <translation>Jeu en éventail</translation>
    </message>
    <message>
        <source>Thieves Game</source>
        <translation>Jeu de voleurs</translation>
    </message>
    <message>
        <source>Castle Game</source>
        <translation>Jeu de château</translation>
    </message>
    <message>
        <source>Gaps Game</source>
        <translation>Jeu de trous</translation>
    </message>
    <message>
        <source>Two Deck Game</source>
        <translation>Jeu à deux jeux</translation>
    </message>
    <message>
        <source>One Deck Game</source>
        <translation>Jeu à un jeu</translation>
    </message>
    <message>
        <source>Memory Game</source>
        <translation>Jeu de mémoire</translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Pire</translation>
    </message>
    <message>
        <source>Last Played</source>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>No favourites yet: mark a game with Add to Favorites</source>
        <translation>Pas encore de favoris : marquez un jeu avec « Ajouter aux favoris »</translation>
    </message>
    <message>
        <source>No games finished yet: the games you play most will be listed here</source>
        <translation>Aucune partie terminée : les jeux auxquels vous jouez le plus apparaîtront ici</translation>
    </message>
    <message>
        <source>No games played yet: the games you played last will be listed here</source>
        <translation>Aucune partie jouée : les derniers jeux joués apparaîtront ici</translation>
    </message>
    <message>
        <source>No games to list</source>
        <translation>Aucun jeu à afficher</translation>
    </message>
    <message>
        <source>Daily Challenge</source>
        <translation>Défi du jour</translation>
    </message>
    <message>
        <source>Today&apos;s deals of the selected game, the same for every player</source>
        <translation>Les donnes du jour du jeu choisi, les mêmes pour tous les joueurs</translation>
    </message>
    <message>
        <source>A game in progress is saved</source>
        <translation>Une partie en cours est enregistrée</translation>
    </message>
    <message>
        <source>&lt;p&gt;Select a game to see its table.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Choisissez un jeu pour voir sa table.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Not played yet.</source>
        <translation>Pas encore joué.</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source> 1 game</source>
        <translation> 1 jeu</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 jeux</translation>
    </message>
    <message>
        <source>%1 games played (best score: %2)</source>
        <translation>%1 parties jouées (meilleur score : %2)</translation>
    </message>
    <message>
        <source>1 game played (score: %1)</source>
        <translation>1 partie jouée (score : %1)</translation>
    </message>
    <message>
        <source>no games finished</source>
        <translation>aucune partie terminée</translation>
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
        <translation>Usage : qarvel [/p JOUEUR] [JEU | /o PARTIE-ENREGISTRÉE]
        qarvel --help | --version

Une réussite d&apos;arcade : des dizaines de réussites, chacune jouée en manches
chronométrées pour des points. Sans jeu, elle ouvre le choix des jeux.

  JEU              lancer ce jeu : son nom ou sa clé, sans tenir compte de la
                   casse (Klondike, &quot;Spider One Suit&quot;, spideronesuit)
  /p JOUEUR        passer d&apos;abord à ce joueur (aussi -p)
  /o PARTIE-ENREGISTRÉE
                   ouvrir une partie enregistrée (.qarvel) dans son jeu
                   (aussi -o)
  --help           afficher ce texte et quitter
  --version        afficher la version et quitter

Si le jeu tourne déjà, un second lancement avec un jeu ou une partie
enregistrée la transmet à la fenêtre ouverte.

Fichiers :
  ~/.config/Ternwick/Qarvel.conf    réglages (sous $XDG_CONFIG_HOME si défini)
  ~/.local/share/Ternwick/Qarvel/   un dossier par joueur : statistiques et
                                    parties enregistrées (sous $XDG_DATA_HOME
                                    si défini)
  ~/.local/share/Ternwick/          vos propres jeux de cartes (*.cards, *.dat)
  qarvel.error                      rapports de plantage, dans le dossier Documents
</translation>
    </message>
    <message>
        <source>      the card sets, pictures, sounds and help pages ($QARVEL_DATA when set)
</source>
        <translation>      les jeux de cartes, images, sons et pages d&apos;aide ($QARVEL_DATA si défini)
</translation>
    </message>
</context>
<context>
    <name>Daily</name>
    <message>
        <source>Daily Challenge</source>
        <translation>Défi du jour</translation>
    </message>
    <message>
        <source>Today&apos;s ranking: %1, %2 (UTC)</source>
        <translation>Classement du jour : %1, %2 (UTC)</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>View Daily Page</source>
        <translation>Voir la page du jour</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The ranking was not retrieved: you cancelled it. Press Retry to ask the server again.</source>
        <translation>Le classement n&apos;a pas été récupéré : vous avez annulé. Appuyez sur « Réessayer » pour interroger à nouveau le serveur.</translation>
    </message>
    <message>
        <source>Unable to retrieve today&apos;s ranking: the score server could not be reached or gave no usable answer. Check your connection, then press Retry.</source>
        <translation>Impossible de récupérer le classement du jour : le serveur de scores est injoignable ou n&apos;a pas donné de réponse utilisable. Vérifiez votre connexion, puis appuyez sur « Réessayer ».</translation>
    </message>
    <message>
        <source>This game was practice: its score %1 is not in the ranking. It would rank %2 of %3.</source>
        <translation>Cette partie était un entraînement : son score %1 ne figure pas au classement. Il serait %2 sur %3.</translation>
    </message>
    <message>
        <source>Your score %1 is %2 of %3 today.</source>
        <translation>Votre score %1 est %2 sur %3 aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>Your score %1 is not in today&apos;s ranking: it was not submitted, or the server did not verify it. It would rank %2 of %3.</source>
        <translation>Votre score %1 ne figure pas au classement du jour : il n&apos;a pas été envoyé, ou le serveur ne l&apos;a pas vérifié. Il serait %2 sur %3.</translation>
    </message>
    <message>
        <source>No scores yet today. </source>
        <translation>Pas encore de scores aujourd&apos;hui. </translation>
    </message>
    <message>
        <source>You have already played today&apos;s %1 daily challenge (%2, UTC). You can play it again as practice: this game is not added to your statistics and not sent to the daily ranking. The next challenge starts at midnight UTC.</source>
        <translation>Vous avez déjà joué le défi du jour de %1 (%2, UTC). Vous pouvez le rejouer en entraînement : cette partie n&apos;est pas ajoutée à vos statistiques ni envoyée au classement du jour. Le prochain défi commence à minuit UTC.</translation>
    </message>
    <message>
        <source>You are in Practice Mode, so today&apos;s %1 daily challenge is played as practice: it is not added to your statistics and not sent to the daily ranking. Your attempt of the day stays unused until you play it outside Practice Mode.</source>
        <translation>Vous êtes en mode entraînement : le défi du jour de %1 est donc joué en entraînement. Il n&apos;est pas ajouté à vos statistiques ni envoyé au classement du jour. Votre essai du jour reste disponible jusqu&apos;à ce que vous jouiez hors du mode entraînement.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Select Card Back</source>
        <translation>Choisir le dos des cartes</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Native size:</source>
        <translation>Taille d&apos;origine :</translation>
    </message>
    <message>
        <source>Custom size:</source>
        <translation>Taille personnalisée :</translation>
    </message>
    <message>
        <source>Custom Card Size</source>
        <translation>Taille de carte personnalisée</translation>
    </message>
    <message>
        <source>Set #%1: %2 x %3</source>
        <translation>Jeu n° %1 : %2 × %3</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Include in Favorites</source>
        <translation>Inclure dans les favoris</translation>
    </message>
    <message>
        <source>Enable AutoPlay</source>
        <translation>Jeu automatique</translation>
    </message>
    <message>
        <source>Solitaire</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Please enter a player name.  Settings, statistics, and games are saved for each player.</source>
        <translation>Veuillez saisir un nom de joueur. Les réglages, statistiques et parties sont enregistrés pour chaque joueur.</translation>
    </message>
    <message>
        <source>Please enter a player name.</source>
        <translation>Veuillez saisir un nom de joueur.</translation>
    </message>
</context>
<context>
    <name>Filter</name>
    <message>
        <source>All Games</source>
        <translation>Tous les jeux</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recommandés</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Most Played</source>
        <translation>Les plus joués</translation>
    </message>
    <message>
        <source>Most Recent</source>
        <translation>Les plus récents</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Triple Towers</source>
        <translation>Trois tours</translation>
    </message>
    <message>
        <source>Triple Peaks</source>
        <translation>Trois sommets</translation>
    </message>
    <message>
        <source>Twin Peaks</source>
        <translation>Sommets jumeaux</translation>
    </message>
    <message>
        <source>Crown Peaks</source>
        <translation>Sommets de la couronne</translation>
    </message>
    <message>
        <source>Rapunzel</source>
        <translation>Raiponce</translation>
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
        <translation>Practice de golf</translation>
    </message>
    <message>
        <source>Night Golf</source>
        <translation>Golf de nuit</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Hidden Pyramid</source>
        <translation>Pyramide cachée</translation>
    </message>
    <message>
        <source>Picking Pairs</source>
        <translation>Cueillette de paires</translation>
    </message>
    <message>
        <source>Double Pyramid</source>
        <translation>Double pyramide</translation>
    </message>
    <message>
        <source>Cheops</source>
        <translation>Khéops</translation>
    </message>
    <message>
        <source>King Tut</source>
        <translation>Toutânkhamon</translation>
    </message>
    <message>
        <source>Hidden Sums</source>
        <translation>Sommes cachées</translation>
    </message>
    <message>
        <source>Get 11</source>
        <translation>Faire 11</translation>
    </message>
    <message>
        <source>Fourteen Out</source>
        <translation>Quatorze dehors</translation>
    </message>
    <message>
        <source>Fifteen Rush</source>
        <translation>Ruée vers quinze</translation>
    </message>
    <message>
        <source>Five Piles</source>
        <translation>Cinq piles</translation>
    </message>
    <message>
        <source>Fourteen Up</source>
        <translation>Quatorze en haut</translation>
    </message>
    <message>
        <source>Nestor</source>
        <translation>Nestor</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Patient Pairs</source>
        <translation>Paires patientes</translation>
    </message>
    <message>
        <source>Aces Up</source>
        <translation>As en haut</translation>
    </message>
    <message>
        <source>BlackJack Best</source>
        <translation>BlackJack meilleur</translation>
    </message>
    <message>
        <source>BlackJack Speed</source>
        <translation>BlackJack rapide</translation>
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
        <translation>Trois cellules</translation>
    </message>
    <message>
        <source>Two Cells</source>
        <translation>Deux cellules</translation>
    </message>
    <message>
        <source>Four By Ten</source>
        <translation>Quatre sur dix</translation>
    </message>
    <message>
        <source>Seven By Five</source>
        <translation>Sept sur cinq</translation>
    </message>
    <message>
        <source>Seven By Four</source>
        <translation>Sept sur quatre</translation>
    </message>
    <message>
        <source>Sea Towers</source>
        <translation>Tours marines</translation>
    </message>
    <message>
        <source>Sea Towers Kings</source>
        <translation>Tours marines aux rois</translation>
    </message>
    <message>
        <source>Double SeaTowers</source>
        <translation>Doubles tours marines</translation>
    </message>
    <message>
        <source>Baker&apos;s Game</source>
        <translation>Jeu du boulanger</translation>
    </message>
    <message>
        <source>Eight Off</source>
        <translation>Huit dehors</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pingouin</translation>
    </message>
    <message>
        <source>Klondike</source>
        <translation>Klondike</translation>
    </message>
    <message>
        <source>Klondike Free</source>
        <translation>Klondike libre</translation>
    </message>
    <message>
        <source>Klondike Deal Three</source>
        <translation>Klondike par trois</translation>
    </message>
    <message>
        <source>Double Klondike</source>
        <translation>Double Klondike</translation>
    </message>
    <message>
        <source>Double Klondike Deal Three</source>
        <translation>Double Klondike par trois</translation>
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
        <translation>Réussite russe</translation>
    </message>
    <message>
        <source>Australian Patience</source>
        <translation>Réussite australienne</translation>
    </message>
    <message>
        <source>Canfield</source>
        <translation>Canfield</translation>
    </message>
    <message>
        <source>Canfield Deal Three</source>
        <translation>Canfield par trois</translation>
    </message>
    <message>
        <source>Demons and Thieves</source>
        <translation>Démons et voleurs</translation>
    </message>
    <message>
        <source>Spider</source>
        <translation>Araignée</translation>
    </message>
    <message>
        <source>Spider One Suit</source>
        <translation>Araignée une couleur</translation>
    </message>
    <message>
        <source>Spider Two Suits</source>
        <translation>Araignée deux couleurs</translation>
    </message>
    <message>
        <source>Spider Web</source>
        <translation>Toile d&apos;araignée</translation>
    </message>
    <message>
        <source>Scorpion</source>
        <translation>Scorpion</translation>
    </message>
    <message>
        <source>Classic Scorpion</source>
        <translation>Scorpion classique</translation>
    </message>
    <message>
        <source>Scorpion II</source>
        <translation>Scorpion II</translation>
    </message>
    <message>
        <source>Fast Fan</source>
        <translation>Éventail rapide</translation>
    </message>
    <message>
        <source>Free Fan</source>
        <translation>Éventail libre</translation>
    </message>
    <message>
        <source>Free Fan Easy</source>
        <translation>Éventail libre facile</translation>
    </message>
    <message>
        <source>La Belle Lucie</source>
        <translation>La Belle Lucie</translation>
    </message>
    <message>
        <source>Black Hole</source>
        <translation>Trou noir</translation>
    </message>
    <message>
        <source>Binary Star</source>
        <translation>Étoile double</translation>
    </message>
    <message>
        <source>Forty Thieves</source>
        <translation>Quarante voleurs</translation>
    </message>
    <message>
        <source>Interchange</source>
        <translation>Échange</translation>
    </message>
    <message>
        <source>Thieves of Egypt</source>
        <translation>Voleurs d&apos;Égypte</translation>
    </message>
    <message>
        <source>Beleaguered Castle</source>
        <translation>Château assiégé</translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation>Trous</translation>
    </message>
    <message>
        <source>Montana</source>
        <translation>Montana</translation>
    </message>
    <message>
        <source>Aces and Kings</source>
        <translation>As et rois</translation>
    </message>
    <message>
        <source>Cruel</source>
        <translation>Cruelle</translation>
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
        <translation>FreeCell aux rois</translation>
    </message>
    <message>
        <source>Seven By Four Kings</source>
        <translation>Sept sur quatre aux rois</translation>
    </message>
    <message>
        <source>Ten By One</source>
        <translation>Dix sur un</translation>
    </message>
    <message>
        <source>Baker&apos;s Game Kings</source>
        <translation>Jeu du boulanger aux rois</translation>
    </message>
    <message>
        <source>Eight On</source>
        <translation>Huit dessus</translation>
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
        <translation>Klondike libre par trois</translation>
    </message>
    <message>
        <source>Double Klondike Kings</source>
        <translation>Double Klondike aux rois</translation>
    </message>
    <message>
        <source>Double Klondike Kings Deal Three</source>
        <translation>Double Klondike aux rois par trois</translation>
    </message>
    <message>
        <source>Scorpion Kings</source>
        <translation>Scorpion aux rois</translation>
    </message>
    <message>
        <source>Interchange Kings</source>
        <translation>Échange aux rois</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Qarvel Help Center</source>
        <translation>Centre d&apos;aide de Qarvel</translation>
    </message>
    <message>
        <source>The help page &quot;%1&quot; could not be found or read in %2.

The installation of Qarvel may be damaged; installing it again restores the help.</source>
        <translation>La page d&apos;aide « %1 » est introuvable ou illisible dans %2.

L&apos;installation de Qarvel est peut-être endommagée ; la réinstaller rétablit l&apos;aide.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Back to the page read before</source>
        <translation>Revenir à la page lue avant</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Forward to the next page again</source>
        <translation>Aller de nouveau à la page suivante</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>The contents: how to play Qarvel</source>
        <translation>Le sommaire : comment jouer à Qarvel</translation>
    </message>
    <message>
        <source>Qarvel Help</source>
        <translation>Aide de Qarvel</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Whether this deal can still be won from here</source>
        <translation>Si cette donne peut encore être gagnée à partir d&apos;ici</translation>
    </message>
    <message>
        <source>Not winnable</source>
        <translation>Impossible à gagner</translation>
    </message>
    <message>
        <source>Winnable</source>
        <translation>Gagnable</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>No hint could be found for this position.</source>
        <translation>Aucun indice n&apos;a été trouvé pour cette position.</translation>
    </message>
    <message>
        <source>There is no move to suggest.</source>
        <translation>Il n&apos;y a aucun coup à suggérer.</translation>
    </message>
    <message>
        <source>This deal can no longer be won: the hint keeps the most options open.</source>
        <translation>Cette donne ne peut plus être gagnée : l&apos;indice garde le plus de possibilités ouvertes.</translation>
    </message>
    <message>
        <source>No winning line was found in time: the hint keeps the most options open.</source>
        <translation>Aucune suite gagnante n&apos;a été trouvée à temps : l&apos;indice garde le plus de possibilités ouvertes.</translation>
    </message>
</context>
<context>
    <name>Interface</name>
    <message>
        <source>How to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>The Games</source>
        <translation>Les jeux</translation>
    </message>
    <message>
        <source>Card Sets</source>
        <translation>Jeux de cartes</translation>
    </message>
    <message>
        <source>Latest Version</source>
        <translation>Dernière version</translation>
    </message>
    <message>
        <source>Qarvel on the Web</source>
        <translation>Qarvel sur le Web</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Lettre d&apos;information</translation>
    </message>
    <message>
        <source>Discussion Forum</source>
        <translation>Forum de discussion</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>Show the Help Center when Qarvel starts</source>
        <translation>Afficher le centre d&apos;aide au démarrage de Qarvel</translation>
    </message>
    <message>
        <source>ARCADE SOLITAIRE</source>
        <translation>RÉUSSITE D&apos;ARCADE</translation>
    </message>
    <message>
        <source>75 patience games</source>
        <translation>75 réussites</translation>
    </message>
    <message>
        <source>played in timed rounds</source>
        <translation>jouées contre la montre</translation>
    </message>
    <message>
        <source>Seventy-five solitaire games</source>
        <translation>Soixante-quinze réussites</translation>
    </message>
    <message>
        <source>Cards, sounds and pictures drawn for Qarvel</source>
        <translation>Cartes, sons et images créés pour Qarvel</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>Press Esc to play on</source>
        <translation>Échap pour reprendre</translation>
    </message>
    <message>
        <source>HELP CENTER</source>
        <translation>CENTRE D&apos;AIDE</translation>
    </message>
    <message>
        <source>Everything about the game, one click away.</source>
        <translation>Tout sur le jeu, à un clic.</translation>
    </message>
    <message>
        <source>Rounds, goals, the time bonus and how to move cards.</source>
        <translation>Manches, buts, bonus de temps et déplacement des cartes.</translation>
    </message>
    <message>
        <source>The rules and scoring of every game.</source>
        <translation>Les règles et le score de chaque jeu.</translation>
    </message>
    <message>
        <source>More card faces and backs for the Card Set menu.</source>
        <translation>Plus de faces et de dos pour le menu Jeu de cartes.</translation>
    </message>
    <message>
        <source>See whether a newer Qarvel is out.</source>
        <translation>Voir si un Qarvel plus récent est sorti.</translation>
    </message>
    <message>
        <source>News, tips and the high-score tables.</source>
        <translation>Nouvelles, astuces et meilleurs scores.</translation>
    </message>
    <message>
        <source>Hear about new games first.</source>
        <translation>Découvrez les nouveaux jeux en premier.</translation>
    </message>
    <message>
        <source>Trade strategies with other players.</source>
        <translation>Échangez des stratégies avec d&apos;autres joueurs.</translation>
    </message>
    <message>
        <source>Questions, ideas and problems.</source>
        <translation>Questions, idées et problèmes.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Large Icons</source>
        <translation>Grandes icônes</translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation>Petites icônes</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Take Score</source>
        <translation>Prendre le score</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nouvelle	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Daily Challenge</source>
        <translation>&amp;Défi du jour</translation>
    </message>
    <message>
        <source>&amp;Open...	F5</source>
        <translation>&amp;Ouvrir...	F5</translation>
    </message>
    <message>
        <source>&amp;Save...	F6</source>
        <translation>&amp;Enregistrer...	F6</translation>
    </message>
    <message>
        <source>Add to &amp;Favorites</source>
        <translation>Ajouter aux &amp;favoris</translation>
    </message>
    <message>
        <source>&amp;Create Desktop Shortcut</source>
        <translation>&amp;Créer un raccourci sur le bureau</translation>
    </message>
    <message>
        <source>E&amp;xit	Ctrl+X</source>
        <translation>&amp;Quitter	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Action</translation>
    </message>
    <message>
        <source>&amp;Take Score	Space</source>
        <translation>&amp;Prendre le score	Space</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+U</source>
        <translation>&amp;Annuler	Ctrl+U</translation>
    </message>
    <message>
        <source>&amp;Hint	H</source>
        <translation>&amp;Indice	H</translation>
    </message>
    <message>
        <source>&amp;Pause	Esc</source>
        <translation>Pa&amp;use	Esc</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Game...</source>
        <translation>&amp;Partie...</translation>
    </message>
    <message>
        <source>St&amp;atistics</source>
        <translation>St&amp;atistiques</translation>
    </message>
    <message>
        <source>Game &amp;Saving</source>
        <translation>&amp;Enregistrement des parties</translation>
    </message>
    <message>
        <source>Card &amp;Backs...</source>
        <translation>&amp;Dos des cartes...</translation>
    </message>
    <message>
        <source>Card Set</source>
        <translation>Jeu de cartes</translation>
    </message>
    <message>
        <source>Card Size</source>
        <translation>Taille des cartes</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Adapter à la fenêtre</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Énorme</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Tiny</source>
        <translation>Minuscule</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnalisée...</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Rules	F1</source>
        <translation>&amp;Règles	F1</translation>
    </message>
    <message>
        <source>Qarvel on the Web</source>
        <translation>Qarvel sur le Web</translation>
    </message>
    <message>
        <source>Download Latest Version</source>
        <translation>Télécharger la dernière version</translation>
    </message>
    <message>
        <source>Download Additional Card Sets</source>
        <translation>Télécharger d&apos;autres jeux de cartes</translation>
    </message>
    <message>
        <source>View High Scores</source>
        <translation>Voir les meilleurs scores</translation>
    </message>
    <message>
        <source>Free Email Newsletter</source>
        <translation>Lettre d&apos;information gratuite</translation>
    </message>
    <message>
        <source>Customer Service</source>
        <translation>Service client</translation>
    </message>
    <message>
        <source>Discussion Forum</source>
        <translation>Forum de discussion</translation>
    </message>
    <message>
        <source>Online Games</source>
        <translation>Jeux en ligne</translation>
    </message>
    <message>
        <source>&amp;Help Center	F2</source>
        <translation>&amp;Centre d&apos;aide	F2</translation>
    </message>
    <message>
        <source>&amp;About	F3</source>
        <translation>À &amp;propos	F3</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>&amp;Au hasard</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Règles</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Meilleurs scores...</translation>
    </message>
    <message>
        <source>Practice Mode</source>
        <translation>Mode entraînement</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>&amp;Games	F1</source>
        <translation>&amp;Jeux	F1</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Solid Color</source>
        <translation>Couleur unie</translation>
    </message>
    <message>
        <source>Stretched Image</source>
        <translation>Image étirée</translation>
    </message>
    <message>
        <source>Tiled Image</source>
        <translation>Image en mosaïque</translation>
    </message>
    <message>
        <source>Use Global Background</source>
        <translation>Utiliser l&apos;arrière-plan commun</translation>
    </message>
    <message>
        <source>Set Background for All Games (Global Background)</source>
        <translation>Arrière-plan de tous les jeux (arrière-plan commun)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>Set All Games to Global Background</source>
        <translation>Mettre l&apos;arrière-plan commun à tous les jeux</translation>
    </message>
    <message>
        <source>Change Background for All Games (Global Background)</source>
        <translation>Changer l&apos;arrière-plan de tous les jeux (arrière-plan commun)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>City, state, and country:</source>
        <translation>Ville, région et pays :</translation>
    </message>
    <message>
        <source>Email address:</source>
        <translation>Adresse e-mail :</translation>
    </message>
    <message>
        <source>Timeout:</source>
        <translation>Délai :</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a player name.</source>
        <translation>« %1 » ne peut pas servir de nom de joueur.</translation>
    </message>
    <message>
        <source>Add Player</source>
        <translation>Ajouter un joueur</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete &apos;%1&apos;?</source>
        <translation>Voulez-vous vraiment supprimer « %1 » ?</translation>
    </message>
    <message>
        <source>Delete Player</source>
        <translation>Supprimer le joueur</translation>
    </message>
    <message>
        <source>Also delete the statistics and saved games of &apos;%1&apos;</source>
        <translation>Supprimer aussi les statistiques et parties enregistrées de « %1 »</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Graphisme</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Save games automatically</source>
        <translation>Enregistrer les parties automatiquement</translation>
    </message>
    <message>
        <source>Prompt before resigning</source>
        <translation>Demander avant d&apos;abandonner</translation>
    </message>
    <message>
        <source>Show &apos;Take Score&apos; button</source>
        <translation>Afficher le bouton « Prendre le score »</translation>
    </message>
    <message>
        <source>Display game tool bar</source>
        <translation>Afficher la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Display date/time in statistics</source>
        <translation>Afficher la date et l&apos;heure dans les statistiques</translation>
    </message>
    <message>
        <source>Display keyboard shortcuts</source>
        <translation>Afficher les raccourcis clavier</translation>
    </message>
    <message>
        <source>Pause game when losing focus</source>
        <translation>Mettre en pause quand la fenêtre perd le focus</translation>
    </message>
    <message>
        <source>Enable automatic scrolling</source>
        <translation>Défilement automatique</translation>
    </message>
    <message>
        <source>Minimize window to taskbar icon</source>
        <translation>Réduire la fenêtre en icône de la barre des tâches</translation>
    </message>
    <message>
        <source>Play game sounds</source>
        <translation>Jouer les sons du jeu</translation>
    </message>
    <message>
        <source>Preferred game count:</source>
        <translation>Nombre de jeux préféré :</translation>
    </message>
    <message>
        <source>Most Played</source>
        <translation>Les plus joués</translation>
    </message>
    <message>
        <source>Most Recent</source>
        <translation>Les plus récents</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Comme l&apos;environnement de bureau</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>A new language shows when Qarvel starts again.</source>
        <translation>Une nouvelle langue s&apos;affiche au prochain démarrage de Qarvel.</translation>
    </message>
    <message>
        <source>Animate automatic card movements</source>
        <translation>Animer les mouvements automatiques des cartes</translation>
    </message>
    <message>
        <source>Card Set:</source>
        <translation>Jeu de cartes :</translation>
    </message>
    <message>
        <source>Card Size:</source>
        <translation>Taille des cartes :</translation>
    </message>
    <message>
        <source>Select Card Back...</source>
        <translation>Choisir le dos des cartes...</translation>
    </message>
    <message>
        <source>Download Additional Card Sets</source>
        <translation>Télécharger d&apos;autres jeux de cartes</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>huge</source>
        <translation>énorme</translation>
    </message>
    <message>
        <source>large</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>small</source>
        <translation>petite</translation>
    </message>
    <message>
        <source>tiny</source>
        <translation>minuscule</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>personnalisée</translation>
    </message>
</context>
<context>
    <name>Ordinal</name>
    <message>
        <source>1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1e</translation>
    </message>
</context>
<context>
    <name>Rounds</name>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Sorry!
You did not reach the required score.</source>
        <translation>Dommage !
Vous n&apos;avez pas atteint le score requis.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Submit High Score Data</source>
        <translation>Envoyer le score</translation>
    </message>
    <message>
        <source>Final score: %1
Rank: %2</source>
        <translation>Score final : %1
Rang : %2</translation>
    </message>
    <message>
        <source>Played with Hints: Not Submitted</source>
        <translation>Joué avec indices : non envoyé</translation>
    </message>
    <message>
        <source>A game played with hints is kept in your statistics but never submitted online.</source>
        <translation>Une partie jouée avec des indices reste dans vos statistiques mais n&apos;est jamais envoyée en ligne.</translation>
    </message>
    <message>
        <source>Round Over</source>
        <translation>Manche terminée</translation>
    </message>
    <message>
        <source>Congratulations!
You have qualified for the next round.</source>
        <translation>Félicitations !
Vous êtes qualifié pour la manche suivante.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Retrieve Score Data</source>
        <translation>Récupérer les scores</translation>
    </message>
    <message>
        <source>Current score: %1
Current rank: %2</source>
        <translation>Score actuel : %1
Rang actuel : %2</translation>
    </message>
</context>
<context>
    <name>Saving</name>
    <message>
        <source>Save Game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file?</source>
        <translation>Voulez-vous remplacer le fichier existant ?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Enregistrement des parties</translation>
    </message>
    <message>
        <source>The automatically saved game %1 cannot be opened: the file is damaged. A new game is dealt.</source>
        <translation>La partie enregistrée automatiquement %1 ne peut pas être ouverte : le fichier est endommagé. Une nouvelle partie est distribuée.</translation>
    </message>
    <message>
        <source>The game could not be saved automatically to %1.</source>
        <translation>La partie n&apos;a pas pu être enregistrée automatiquement dans %1.</translation>
    </message>
    <message>
        <source>The game cannot be saved as %1: Qarvel keeps the automatic save of this game there. Please choose another name.</source>
        <translation>La partie ne peut pas être enregistrée sous %1 : Qarvel y garde l&apos;enregistrement automatique de ce jeu. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>The game could not be saved to %1. Any file that was there is unchanged.</source>
        <translation>La partie n&apos;a pas pu être enregistrée dans %1. Tout fichier qui s&apos;y trouvait est inchangé.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be opened: the file is damaged, belongs to no game of Qarvel, or holds a move the rules do not allow.</source>
        <translation>La partie enregistrée %1 ne peut pas être ouverte : le fichier est endommagé, n&apos;appartient à aucun jeu de Qarvel ou contient un coup que les règles n&apos;autorisent pas.</translation>
    </message>
</context>
<context>
    <name>Scoreboard</name>
    <message>
        <source>SCORE</source>
        <translation>SCORE</translation>
    </message>
    <message>
        <source>TIME BONUS</source>
        <translation>BONUS TEMPS</translation>
    </message>
    <message>
        <source>ROUND %1</source>
        <translation>MANCHE %1</translation>
    </message>
    <message>
        <source>GOAL: %1</source>
        <translation>BUT : %1</translation>
    </message>
    <message>
        <source>CURRENT RUN</source>
        <translation>SÉRIE EN COURS</translation>
    </message>
    <message>
        <source>LONGEST RUN</source>
        <translation>PLUS LONGUE SÉRIE</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>View High Scores</source>
        <translation>Voir les meilleurs scores</translation>
    </message>
    <message>
        <source>Submit High Score Data</source>
        <translation>Envoyer le score</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Votre nom :</translation>
    </message>
    <message>
        <source>Enter your city, state, and country:</source>
        <translation>Votre ville, région et pays :</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>Votre adresse e-mail :</translation>
    </message>
    <message>
        <source>Online High Scores</source>
        <translation>Meilleurs scores en ligne</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Overall rank:</source>
        <translation>Rang général :</translation>
    </message>
    <message>
        <source>Recent rank:</source>
        <translation>Rang récent :</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>%1 (hints)</source>
        <translation>%1 (indices)</translation>
    </message>
    <message>
        <source>Played with hints: not submitted online</source>
        <translation>Joué avec indices : non envoyé en ligne</translation>
    </message>
    <message>
        <source>[in progress]</source>
        <translation>[en cours]</translation>
    </message>
    <message>
        <source>Overall rank: %1</source>
        <translation>Rang général : %1</translation>
    </message>
    <message>
        <source>[unranked]</source>
        <translation>[non classé]</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Recent rank: %1</source>
        <translation>Rang récent : %1</translation>
    </message>
    <message>
        <source>Recent rank: %1 of last %2</source>
        <translation>Rang récent : %1 des %2 derniers</translation>
    </message>
    <message>
        <source>Submit Top %1 Scores</source>
        <translation>Envoyer les %1 meilleurs scores</translation>
    </message>
    <message>
        <source>The server could not verify this score: %1</source>
        <translation>Le serveur n&apos;a pas pu vérifier ce score : %1</translation>
    </message>
    <message>
        <source>The server kept this score as unverified: it ranks nowhere.</source>
        <translation>Le serveur a gardé ce score comme non vérifié : il n&apos;est classé nulle part.</translation>
    </message>
    <message>
        <source>Unable to submit high score.</source>
        <translation>Impossible d&apos;envoyer le score.</translation>
    </message>
    <message>
        <source>Unable to submit high scores.</source>
        <translation>Impossible d&apos;envoyer les scores.</translation>
    </message>
    <message>
        <source>Error submitting high score.</source>
        <translation>Erreur lors de l&apos;envoi du score.</translation>
    </message>
    <message>
        <source>Unable to retrieve online high scores.</source>
        <translation>Impossible de récupérer les meilleurs scores en ligne.</translation>
    </message>
    <message>
        <source>No Score Data</source>
        <translation>Aucune donnée de score</translation>
    </message>
    <message>
        <source>Press &apos;Retrieve Score Data&apos; Button.</source>
        <translation>Appuyez sur « Récupérer les scores ».</translation>
    </message>
    <message>
        <source>Submitting high scores...</source>
        <translation>Envoi des scores...</translation>
    </message>
    <message>
        <source>Retrieving online high scores...</source>
        <translation>Récupération des meilleurs scores en ligne...</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>Date Played</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Overall Rank</source>
        <translation>Rang général</translation>
    </message>
    <message>
        <source>Recent Rank</source>
        <translation>Rang récent</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Daily Challenge</source>
        <translation>Défi du jour</translation>
    </message>
    <message>
        <source>Statistics for %1</source>
        <translation>Statistiques de %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Submit Highest Score</source>
        <translation>Envoyer le meilleur score</translation>
    </message>
    <message>
        <source>Submit Top Scores</source>
        <translation>Envoyer les meilleurs scores</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the daily challenge statistics?</source>
        <translation>Voulez-vous vraiment effacer les statistiques du défi du jour ?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the statistics?</source>
        <translation>Voulez-vous vraiment effacer les statistiques ?</translation>
    </message>
    <message>
        <source>Clear Statistics</source>
        <translation>Effacer les statistiques</translation>
    </message>
    <message>
        <source>Games Played: %1</source>
        <translation>Parties jouées : %1</translation>
    </message>
    <message>
        <source>Best Score: %1</source>
        <translation>Meilleur score : %1</translation>
    </message>
    <message>
        <source>Average Score: %1</source>
        <translation>Score moyen : %1</translation>
    </message>
    <message>
        <source>Highest Round: %1</source>
        <translation>Manche la plus haute : %1</translation>
    </message>
    <message>
        <source>Last 10 Games - Average: %1</source>
        <translation>10 dernières parties – moyenne : %1</translation>
    </message>
    <message>
        <source>Last 100 Games - Average: %1</source>
        <translation>100 dernières parties – moyenne : %1</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>There is no move to undo.</source>
        <translation>Il n&apos;y a aucun coup à annuler.</translation>
    </message>
    <message>
        <source>Undo needs a score above 0: each undo costs %1 points.</source>
        <translation>Annuler demande un score supérieur à 0 : chaque annulation coûte %1 points.</translation>
    </message>
    <message>
        <source>A hint needs a score above 0: each hint costs %1 points.</source>
        <translation>Un indice demande un score supérieur à 0 : chaque indice coûte %1 points.</translation>
    </message>
    <message>
        <source>Do you want to resign the current game?</source>
        <translation>Voulez-vous abandonner la partie en cours ?</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Take the score and end the round (Space). Drag to move.</source>
        <translation>Prendre le score et finir la manche (Espace). Faire glisser pour déplacer.</translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation>PRENDRE</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>SCORE</translation>
    </message>
    <message>
        <source>TAKE
SCORE</source>
        <translation>PRENDRE
SCORE</translation>
    </message>
    <message>
        <source>Take Score</source>
        <translation>Prendre le score</translation>
    </message>
    <message>
        <source>Hide This Button</source>
        <translation>Masquer ce bouton</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Graphic files (*.bmp *.jpg *.jpeg *.png)</source>
        <translation>Fichiers image (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>BMP files (*.bmp)</source>
        <translation>Fichiers BMP (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG files (*.jpg *.jpeg)</source>
        <translation>Fichiers JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Daily Challenge %1%2</source>
        <translation>Défi du jour %1%2</translation>
    </message>
    <message>
        <source> (practice)</source>
        <translation> (entraînement)</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <translation>Donne %1</translation>
    </message>
    <message>
        <source>Qarvel files (*.qarvel *.qvl)</source>
        <translation>Fichiers Qarvel (*.qarvel *.qvl)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>A desktop shortcut has been created for %1.</source>
        <translation>Un raccourci sur le bureau a été créé pour %1.</translation>
    </message>
    <message>
        <source>Unable to open this address:
%1

No web browser or e-mail program could be started for it.</source>
        <translation>Impossible d&apos;ouvrir cette adresse :
%1

Aucun navigateur web ni logiciel de courrier n&apos;a pu être lancé.</translation>
    </message>
    <message>
        <source>You are currently in Practice Mode.  In this mode, game rounds do not automatically end when the time bonus is gone.  However, scores earned in practice mode are not added to your statistics, and they are not eligible for high scores.</source>
        <translation>Vous êtes en mode entraînement. Dans ce mode, les manches ne s&apos;arrêtent pas d&apos;elles-mêmes quand le bonus de temps est épuisé. Les scores obtenus en entraînement ne sont cependant pas ajoutés à vos statistiques et ne comptent pas pour les meilleurs scores.</translation>
    </message>
    <message>
        <source>Practice Mode</source>
        <translation>Mode entraînement</translation>
    </message>
</context>
<context>
    <name>clAnnouncer</name>
    <message>
        <source>Game announcements</source>
        <translation>Annonces du jeu</translation>
    </message>
</context>
<context>
    <name>clFocusCursor</name>
    <message>
        <source>Picked up %1.</source>
        <translation>%1 pris.</translation>
    </message>
    <message>
        <source>Selected %1.</source>
        <translation>%1 sélectionné.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 est vide.</translation>
    </message>
    <message>
        <source>%1 cannot be picked up.</source>
        <translation>%1 ne peut pas être pris.</translation>
    </message>
    <message>
        <source>%1 and %2 more cards</source>
        <extracomment>Cards picked up: the lowest card&apos;s name and how many there are.</extracomment>
        <translation>%1 et %2 autres cartes</translation>
    </message>
    <message>
        <source>%1 takes no cards.</source>
        <translation>%1 n&apos;accepte aucune carte.</translation>
    </message>
    <message>
        <source>%1 cannot go on the empty %2.</source>
        <extracomment>A refused drop: the cards, then the empty pile (&quot;the Seven of Hearts cannot go on the empty Foundation 1&quot;).</extracomment>
        <translation>%1 ne peut pas aller sur %2 vide.</translation>
    </message>
    <message>
        <source>%1 cannot go on the %2 in %3.</source>
        <extracomment>A refused drop: the cards, the card they were dropped on, its pile.</extracomment>
        <translation>%1 ne peut pas aller sur %2 dans %3.</translation>
    </message>
    <message>
        <source>Put back.</source>
        <translation>Reposé.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The cursor on a pile with no cards: &quot;Tableau 3: empty&quot;.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The cursor on a card: its name, then its pile (&quot;Seven of Hearts, Tableau 3&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Deal %1.</source>
        <translation>Donne %1.</translation>
    </message>
    <message>
        <source>Move undone.</source>
        <translation>Coup annulé.</translation>
    </message>
    <message>
        <source>%1 to %2.</source>
        <extracomment>A move: the card moved and where it went (&quot;Seven of Hearts to Tableau 3&quot;).</extracomment>
        <translation>%1 vers %2.</translation>
    </message>
    <message>
        <source>%1 removed.</source>
        <translation>%1 retiré.</translation>
    </message>
    <message>
        <source>%1 and %2 removed.</source>
        <translation>%1 et %2 retirés.</translation>
    </message>
    <message>
        <source>%1 cards removed.</source>
        <translation>%1 cartes retirées.</translation>
    </message>
    <message>
        <source>Stock: %1 turned up.</source>
        <translation>Talon : %1 retourné.</translation>
    </message>
    <message>
        <source>Stock used.</source>
        <translation>Talon épuisé.</translation>
    </message>
    <message>
        <source>Score %1, goal %2, time bonus %3, round %4.</source>
        <translation>Score %1, but %2, bonus de temps %3, manche %4.</translation>
    </message>
    <message>
        <source>Game over in round %1. Score %2.</source>
        <translation>Partie terminée à la manche %1. Score %2.</translation>
    </message>
    <message>
        <source>Round %1 won. Score %2.</source>
        <translation>Manche %1 gagnée. Score %2.</translation>
    </message>
</context>
<context>
    <name>clGameList</name>
    <message>
        <source>Games</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Picture of the selected game</source>
        <translation>Image du jeu choisi</translation>
    </message>
</context>
<context>
    <name>clTableAccessible</name>
    <message>
        <source>Card table</source>
        <translation>Table de jeu</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <translation>Tableau d&apos;affichage</translation>
    </message>
    <message>
        <source>Card %1 of %2 in %3</source>
        <extracomment>Where a card lies: its place in the pile, counted from the bottom.</extracomment>
        <translation>Carte %1 sur %2 dans %3</translation>
    </message>
</context>
<context>
    <name>clTableNames</name>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>face-down card</source>
        <translation>carte face cachée</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>card</source>
        <translation>carte</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: its rank, then its suit (&quot;Seven of Hearts&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Foundation %1</source>
        <translation>Fondation %1</translation>
    </message>
    <message>
        <source>Tableau %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Reserve %1</source>
        <translation>Réserve %1</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Talon</translation>
    </message>
    <message>
        <source>Waste</source>
        <translation>Défausse</translation>
    </message>
    <message>
        <source>Pile %1</source>
        <translation>Pile %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>1 card</source>
        <translation>1 carte</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 cartes</translation>
    </message>
    <message>
        <source>%1, %2 face up</source>
        <extracomment>What lies on a pile: its cards, then how many of them show their face.</extracomment>
        <translation>%1, %2 face visible</translation>
    </message>
</context>
</TS>
