<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CalendarDate</name>
    <message>
        <source>&quot;%1&quot; is not a date written as YYYY-MM-DD.</source>
        <translation>“%1” não é uma data escrita como AAAA-MM-DD.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date: months run from 01 to 12.</source>
        <translation>“%1” não é uma data: os meses vão de 01 a 12.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date: its month has no such day.</source>
        <translation>“%1” não é uma data: esse mês não tem esse dia.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--size needs WIDTHxHEIGHT, for example --size 1280x1024</source>
        <translation>--size precisa de LARGURAxALTURA, por exemplo --size 1280x1024</translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 to 4294967295</source>
        <translation>--seed precisa de um número inteiro de 0 a 4294967295</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>-pt needs a file name, a printer, a driver and a port</source>
        <translation>-pt precisa de um nome de arquivo, uma impressora, um driver e uma porta</translation>
    </message>
    <message>
        <source>-p needs a file name</source>
        <translation>-p precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>--code cannot go with --daily, --date or --seed</source>
        <translation>--code não pode ser usado com --daily, --date ou --seed</translation>
    </message>
    <message>
        <source>--daily and --date cannot go with --seed</source>
        <translation>--daily e --date não podem ser usados com --seed</translation>
    </message>
    <message>
        <source>--daily and --date play a sample picture and take no PICTURE</source>
        <translation>--daily e --date jogam uma imagem de exemplo e não aceitam IMAGEM</translation>
    </message>
    <message>
        <source>--code needs a game code, for example --code 1ABCDEF-GHJKMNP-QRSTVWXY</source>
        <translation>--code precisa de um código de jogo, por exemplo --code 1ABCDEF-GHJKMNP-QRSTVWXY</translation>
    </message>
    <message>
        <source>--date needs a day, for example --date 2026-12-24</source>
        <translation>--date precisa de um dia, por exemplo --date 2026-12-24</translation>
    </message>
    <message>
        <source>Usage: tamri [OPTION]... [PICTURE]
A picture puzzle: open a picture (JPEG, PNG, WebP, GIF, TIFF or BMP), then drag its
scrambled stripes back.

  --size WxH        make the game area exactly W by H pixels
  --seed N          scramble with the random sequence N, to repeat a game
  --code CODE       play the game of a game code, on PICTURE or the last picture
  --daily           play today&apos;s daily puzzle
  --date YYYY-MM-DD play the daily puzzle of that day
  -p FILE           print the instructions on the default printer and end
  -pt FILE PRINTER DRIVER PORT
                    print the instructions on PRINTER and end
  -Unregister       remove the stored settings (recent files) and end
  --help            show this help and end
  --version         show the version and end

Switches may also be written with a slash (/p, /pt, /Unregister).
</source>
        <translation>Uso: tamri [OPÇÃO]... [IMAGEM]
Um quebra-cabeça de imagens: abra uma imagem (JPEG, PNG, WebP, GIF, TIFF ou BMP) e
arraste as faixas embaralhadas de volta ao lugar.

  --size LxA        deixa a área de jogo com exatamente L por A pixels
  --seed N          embaralha com a sequência aleatória N, para repetir um jogo
  --code CÓDIGO     joga o jogo de um código de jogo, em IMAGEM ou na última imagem
  --daily           joga o quebra-cabeça do dia de hoje
  --date AAAA-MM-DD joga o quebra-cabeça do dia dessa data
  -p ARQUIVO        imprime as instruções na impressora padrão e termina
  -pt ARQUIVO IMPRESSORA DRIVER PORTA
                    imprime as instruções em IMPRESSORA e termina
  -Unregister       apaga as configurações salvas (arquivos recentes) e termina
  --help            mostra esta ajuda e termina
  --version         mostra a versão e termina

As opções também podem ser escritas com barra (/p, /pt, /Unregister).
</translation>
    </message>
</context>
<context>
    <name>DailyPuzzle</name>
    <message>
        <source>The first daily puzzle is on %1.</source>
        <translation>O primeiro quebra-cabeça do dia é o de %1.</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>EASY</source>
        <translation>FÁCIL</translation>
    </message>
    <message>
        <source>MED.</source>
        <translation>MÉDIO</translation>
    </message>
    <message>
        <source>HARD</source>
        <translation>DIFÍCIL</translation>
    </message>
    <message>
        <source>XTRA</source>
        <translation>XTRA</translation>
    </message>
</context>
<context>
    <name>FileContent</name>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>it could not be read to its end</source>
        <translation>não pôde ser lido até o fim</translation>
    </message>
</context>
<context>
    <name>GameCode</name>
    <message>
        <source>A game code has no &quot;%1&quot; (character %2).</source>
        <translation>Um código de jogo não contém “%1” (caractere %2).</translation>
    </message>
    <message>
        <source>The game code has %1 letters and digits; a game code has %2.</source>
        <translation>O código de jogo tem %1 letras e algarismos; um código de jogo tem %2.</translation>
    </message>
    <message>
        <source>The game code is mistyped: its last character does not match the others.</source>
        <translation>O código de jogo foi digitado errado: o último caractere não confere com os outros.</translation>
    </message>
    <message>
        <source>The game code is of version %1, which this game cannot play.</source>
        <translation>O código de jogo é da versão %1, que este jogo não consegue jogar.</translation>
    </message>
    <message>
        <source>The game code asks for difficulty %1; the game has 1 to 4.</source>
        <translation>O código de jogo pede a dificuldade %1; o jogo vai de 1 a 4.</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>To play, click on File, then on Open, look for your picture and open it.
To print the instructions, press the Ctrl and P keys.
To clear the instructions, press the space bar; to get them back, press F1.
To go to the next or previous page, press Page Down or Page Up.
To quit a game, press the End key. To exit, press the Alt and F4 keys.</source>
        <translation>Para jogar, clique em Arquivo e depois em Abrir, procure sua imagem e abra-a.
Para imprimir as instruções, pressione as teclas Ctrl e P.
Para esconder as instruções, pressione a barra de espaço; para trazê-las de volta, F1.
Para ir à página seguinte ou anterior, pressione Page Down ou Page Up.
Para desistir de um jogo, pressione End. Para sair, pressione as teclas Alt e F4.</translation>
    </message>
    <message>
        <source>Welcome to TAMRI (Tamriscope). Play with any picture you have: a photo or a picture in JPEG, PNG, WebP, GIF, TIFF or BMP format, on your disk or on any other medium your computer can reach. A photo larger than the screen is first reduced to it, keeping its shape, and a small picture is enlarged. Then the game fits the picture to its game area by dropping or inserting whole rows and columns: the width may change by up to about a third, the height by a little more. A picture whose shape is further from the game area&apos;s, such as a portrait photo, a square or a panorama, is shown whole in the middle over a blurred copy of itself; Picture Shape in the File menu can cut out its centred part instead, or refuse it. The closer the picture is to the game area, the less it is distorted.</source>
        <translation>Bem-vindo ao TAMRI (Tamriscope). Jogue com qualquer imagem que você tiver: uma foto ou uma imagem em formato JPEG, PNG, WebP, GIF, TIFF ou BMP, no seu disco ou em qualquer outra mídia que o computador alcance. Uma foto maior que a tela é primeiro reduzida ao tamanho dela, mantendo o formato, e uma imagem pequena é ampliada. Depois o jogo ajusta a imagem à área de jogo, tirando ou inserindo linhas e colunas inteiras: a largura pode mudar em até cerca de um terço, a altura um pouco mais. Uma imagem cujo formato se afasta mais do da área de jogo, como uma foto em retrato, um quadrado ou um panorama, aparece inteira no meio, sobre uma cópia desfocada de si mesma; Formato da imagem, no menu Arquivo, pode recortar a parte central dela ou recusá-la. Quanto mais a imagem se parecer com a área de jogo, menos ela é distorcida.</translation>
    </message>
    <message>
        <source>Select a picture through the File entry of the menu bar, either from the list of recently used files or with Open, or drop it on the window. The picture is shown for about three seconds so that you can remember it, and is then scrambled into a series of diagonal stripes. Drag the stripes, or turn them with the keys of page 2, until the picture is whole again. At the end a gong sounds and your score is shown: the ratio of the least possible number of moves to the moves you actually made, as a percentage, multiplied by the difficulty (easy 1, medium 2, hard 4, xtra 5), with the time the game took and your best for the picture. In XTRA mode the stripes must be shifted back in the reverse of the order the computer used to scramble them: the last stripe first, then the second last, and so on. Sometimes it is obvious which stripe is on top and which is below; sometimes it is hard to tell. Shifting in the wrong order is likely to make the puzzle unsolvable. Sometimes the only way to tell whether a stripe is on top is to move it: a stripe on top vanishes completely once it reaches its correct position, and when that does not happen, back out your moves. Start with simple pictures or patterns, such as the sample pictures that come with the game, to get a feel for it. During or after a game F1 shows these instructions and Ctrl+P prints them. A click on the round button near the bottom right corner (blue, or pink at XTRA) changes the difficulty. During a game the title bar shows the picture&apos;s file name and the difficulty. At the end of a game a summary of your performance is shown; high and low records are shown once 10 games have been played.</source>
        <translation>Escolha uma imagem pelo item Arquivo da barra de menus, na lista de arquivos recentes ou com Abrir, ou solte-a sobre a janela. A imagem aparece por uns três segundos para você memorizá-la e depois é embaralhada em uma série de faixas diagonais. Arraste as faixas, ou gire-as com as teclas da página 2, até a imagem ficar inteira de novo. No fim, soa um gongo e sua pontuação aparece: a razão entre o menor número possível de jogadas e as jogadas que você realmente fez, em porcentagem, multiplicada pela dificuldade (fácil 1, médio 2, difícil 4, xtra 5), com o tempo do jogo e o seu melhor resultado com a imagem. No modo XTRA, as faixas precisam voltar na ordem inversa da que o computador usou para embaralhá-las: primeiro a última faixa, depois a penúltima, e assim por diante. Às vezes é óbvio qual faixa está por cima e qual está por baixo; às vezes é difícil dizer. Mover na ordem errada provavelmente deixa o quebra-cabeça sem solução. Às vezes o único jeito de saber se uma faixa está por cima é movê-la: uma faixa de cima some por completo assim que chega à posição certa; se isso não acontecer, desfaça suas jogadas. Comece com imagens ou padrões simples, como as imagens de exemplo que vêm com o jogo, para pegar o jeito. Durante ou depois de um jogo, F1 mostra estas instruções e Ctrl+P as imprime. Um clique no botão redondo perto do canto inferior direito (azul, ou rosa no XTRA) muda a dificuldade. Durante um jogo, a barra de título mostra o nome do arquivo da imagem e a dificuldade. No fim de um jogo aparece um resumo do seu desempenho; os recordes máximo e mínimo aparecem depois de 10 jogos.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Sample pictures: the game comes with four sample pictures, Balloons, Lighthouse, Mosaic and Garden, each in six sizes named for the screen they suit (for example balloons-1024x768.bmp): %1. They are installed with the game in share/tamri/samples, where the Open dialog starts.</source>
        <translation>Imagens de exemplo: o jogo vem com quatro imagens de exemplo, Balloons, Lighthouse, Mosaic e Garden, cada uma em seis tamanhos com o nome da tela a que servem (por exemplo balloons-1024x768.bmp): %1. Elas são instaladas com o jogo em share/tamri/samples, onde a janela Abrir começa.</translation>
    </message>
    <message>
        <source>Pick the size nearest your screen.</source>
        <translation>Escolha o tamanho mais próximo da sua tela.</translation>
    </message>
    <message>
        <source>Here are some tips for playing with pictures of your own.</source>
        <translation>Aqui vão algumas dicas para jogar com suas próprias imagens.</translation>
    </message>
    <message>
        <source>Screen size: the game fits the picture you choose to its game area by shrinking or stretching its width and its height, and the more a picture is changed, the worse its quality. For example, on a game area of 1280 by 800 a picture of 960 by 900 must be stretched by 33% in width and shrunk by about 11% in height, which may distort it too much. Use a picture whose shape is closer to the game area&apos;s; any other is shown whole between blurred sides, or cut or refused, as Picture Shape in the File menu says.</source>
        <translation>Tamanho da tela: o jogo ajusta a imagem escolhida à área de jogo encolhendo ou esticando a largura e a altura, e quanto mais uma imagem é alterada, pior fica a qualidade. Por exemplo, numa área de jogo de 1280 por 800, uma imagem de 960 por 900 precisa ser esticada 33% na largura e encolhida cerca de 11% na altura, o que pode distorcê-la demais. Use uma imagem de formato mais próximo do da área de jogo; qualquer outra aparece inteira entre bordas desfocadas, ou é recortada ou recusada, conforme Formato da imagem no menu Arquivo.</translation>
    </message>
    <message>
        <source>Format: the game reads JPEG, PNG, WebP, GIF (the first frame), TIFF and every kind of BMP. A photo&apos;s orientation is applied, and transparent parts show white.</source>
        <translation>Formato: o jogo lê JPEG, PNG, WebP, GIF (o primeiro quadro), TIFF e todo tipo de BMP. A orientação das fotos é respeitada, e as partes transparentes ficam brancas.</translation>
    </message>
    <message>
        <source>Keys: D changes the difficulty on the home page. Without the mouse, the arrow keys move a cell along the stripes, Q and C turn its row stripe up-left and down-right, Z and E turn its column stripe down-left and up-right. Hold P or the right mouse button to see the whole picture. Ctrl+R shows your records; Ctrl+M turns the sound off and on.</source>
        <translation>Teclas: D muda a dificuldade na página inicial. Sem o mouse, as setas movem uma célula ao longo das faixas, Q e C giram a faixa da linha dela para cima à esquerda e para baixo à direita, Z e E giram a faixa da coluna dela para baixo à esquerda e para cima à direita. Segure P ou o botão direito do mouse para ver a imagem inteira. Ctrl+R mostra seus recordes; Ctrl+M desliga e liga o som.</translation>
    </message>
    <message>
        <source>TAMRI is made by the TAMRI developers.
Copyright (C) 2026 the TAMRI developers.
Free software under the GNU General Public License, version 3 or later; see the README.</source>
        <translation>O TAMRI é feito pelos desenvolvedores do TAMRI.
Copyright (C) 2026 os desenvolvedores do TAMRI.
Software livre sob a GNU General Public License, versão 3 ou posterior; veja o README.</translation>
    </message>
    <message>
        <source>TAMRI, the diamond-stripe picture puzzle, Version %1, is made and maintained by the TAMRI developers, Copyright (C) 2026. You may play, share and change it freely; the README that comes with the game tells the details and where to report a problem.</source>
        <translation>O TAMRI, o quebra-cabeça de imagens em faixas de losangos, versão %1, é feito e mantido pelos desenvolvedores do TAMRI, Copyright (C) 2026. Você pode jogá-lo, compartilhá-lo e modificá-lo livremente; o README que acompanha o jogo traz os detalhes e diz onde relatar um problema.</translation>
    </message>
    <message>
        <source>TAMRI (C) 2026 the TAMRI developers</source>
        <translation>TAMRI (C) 2026 os desenvolvedores do TAMRI</translation>
    </message>
    <message>
        <source>On this screen the game area is %1, which none of the sample sizes fits.</source>
        <translation>Nesta tela a área de jogo tem %1, e nenhum dos tamanhos de exemplo serve para ela.</translation>
    </message>
    <message>
        <source>On this screen the game area is %1: the %2 samples fit it best.</source>
        <translation>Nesta tela a área de jogo tem %1: os exemplos de %2 são os que melhor servem.</translation>
    </message>
    <message>
        <source>Stuck? H lights a stripe that is out of place, H again shows which way it turns, and a third H makes the move for you; a solve with such a move sets no best. Ctrl+Z takes back the last move and Ctrl+Shift+Z or Ctrl+Y makes it again. Each counts as a move.</source>
        <translation>Empacou? H destaca uma faixa que está fora do lugar, um segundo H mostra para que lado ela gira e um terceiro H faz a jogada por você; uma partida resolvida com uma jogada assim não define recorde. Ctrl+Z desfaz a última jogada e Ctrl+Shift+Z ou Ctrl+Y a refaz. Cada uma conta como jogada.</translation>
    </message>
    <message>
        <source>Controller: %1 changes the difficulty on the home page. The D-pad or the left stick moves a cell along the stripes, %2 and %3 turn its row stripe up-left and down-right, %4 and %5 turn its column stripe down-left and up-right, and the right stick pushed to a diagonal turns that way. Hold %6 to see the whole picture; %7 lights a stripe that is out of place, as H does. %8 opens the controller&apos;s menu and %9 goes back.</source>
        <translation>Controle: %1 muda a dificuldade na página inicial. O direcional ou o analógico esquerdo movem uma célula ao longo das faixas, %2 e %3 giram a faixa da linha dela para cima à esquerda e para baixo à direita, %4 e %5 giram a faixa da coluna dela para baixo à esquerda e para cima à direita, e o analógico direito empurrado na diagonal gira nesse sentido. Segure %6 para ver a imagem inteira; %7 acende uma faixa fora do lugar, como H. %8 abre o menu do controle e %9 volta.</translation>
    </message>
    <message>
        <source>To play, press %1, pick a picture with the D-pad and press %1 again.
For the pictures, the instructions and more, press %2.
To clear the instructions, press %3; that menu brings them back.
To go to the next or previous page, press the D-pad right or left.
To quit a game or to exit, choose Give Up This Game or Quit in that menu.</source>
        <translation>Para jogar, pressione %1, escolha uma imagem com o direcional e pressione %1 de novo.
Para as imagens, as instruções e mais, pressione %2.
Para esconder as instruções, pressione %3; esse menu as traz de volta.
Para ir à página seguinte ou anterior, pressione o direcional para a direita ou a esquerda.
Para desistir ou sair, escolha Desistir deste jogo ou Sair nesse menu.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Program Abort: This game will not run unless the screen is at least 800 wide and 600 high.</source>
        <translation>Programa encerrado: este jogo só funciona numa tela de pelo menos 800 de largura e 600 de altura.</translation>
    </message>
    <message>
        <source>Program Abort: The screen size is too big for this program. Try a smaller size.</source>
        <translation>Programa encerrado: a tela é grande demais para este programa. Tente um tamanho menor.</translation>
    </message>
</context>
<context>
    <name>OpenCommand</name>
    <message>
        <source>Cannot open %1:
%2</source>
        <translation>Não foi possível abrir %1:
%2</translation>
    </message>
    <message>
        <source>%1 is too large for the game. Open a smaller picture, or reduce this one in an image editor.</source>
        <translation>%1 é grande demais para o jogo. Abra uma imagem menor ou reduza esta num editor de imagens.</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read, or it is damaged. The game reads %2 pictures: open another one, or save this one again from an image editor.</source>
        <translation>%1 não é uma imagem que o jogo consiga ler, ou está danificada. O jogo lê imagens %2: abra outra ou salve esta de novo num editor de imagens.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The file could not be read to its end.</source>
        <translation>Não foi possível ler o arquivo até o fim.</translation>
    </message>
</context>
<context>
    <name>PadNames</name>
    <message>
        <source>Cross</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Bola</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrado</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triângulo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Direcional para cima</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Direcional para baixo</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Direcional para a esquerda</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Direcional para a direita</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Analógico esquerdo</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Analógico direito</translation>
    </message>
    <message>
        <source>Game controller</source>
        <translation>Controle</translation>
    </message>
</context>
<context>
    <name>Pause</name>
    <message>
        <source>The controller was disconnected. Press any key or button, or click, to go on.</source>
        <translation>O controle foi desconectado. Pressione qualquer tecla ou botão, ou clique, para continuar.</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>Unexpected file format.</source>
        <translation>Formato de arquivo inesperado.</translation>
    </message>
    <message>
        <source>This picture is too large to open: its file declares %1 x %2 pixels, %3</source>
        <translation>Esta imagem é grande demais para abrir: o arquivo declara %1 x %2 pixels, %3</translation>
    </message>
    <message>
        <source>The picture&apos;s header gives it no size.</source>
        <translation>O cabeçalho da imagem não informa nenhum tamanho.</translation>
    </message>
    <message>
        <source>more than the %1 megapixels the game reads.</source>
        <translation>mais que os %1 megapixels que o jogo lê.</translation>
    </message>
    <message>
        <source>more than the %1 MB a picture may take to decode.</source>
        <translation>mais que os %1 MB que uma imagem pode ocupar ao ser decodificada.</translation>
    </message>
    <message>
        <source>The picture in it is damaged or incomplete.</source>
        <translation>A imagem contida nele está danificada ou incompleta.</translation>
    </message>
    <message>
        <source>The file ends before the picture does.</source>
        <translation>O arquivo termina antes da imagem.</translation>
    </message>
    <message>
        <source>There is not enough memory for this screen size.</source>
        <translation>Não há memória suficiente para este tamanho de tela.</translation>
    </message>
    <message>
        <source>The picture could not be fitted.</source>
        <translation>Não foi possível ajustar a imagem.</translation>
    </message>
</context>
<context>
    <name>PictureFormats</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Imagens (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>TAMRI Version %1 - Run on: %2</source>
        <translation>TAMRI versão %1 - Executado em: %2</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>%1 damaged recent-file entries in %2 were left out.</source>
        <translation>%1 entradas danificadas de arquivos recentes em %2 foram deixadas de fora.</translation>
    </message>
    <message>
        <source>the recent-file list could not be saved in %1.</source>
        <translation>não foi possível salvar a lista de arquivos recentes em %1.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>&quot;%1&quot; is not a count</source>
        <translation>&quot;%1&quot; não é uma contagem</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 não é um objeto</translation>
    </message>
    <message>
        <source>more games solved than played</source>
        <translation>mais jogos resolvidos do que jogados</translation>
    </message>
    <message>
        <source>&quot;solvedWithoutPeek&quot; is not true or false</source>
        <translation>&quot;solvedWithoutPeek&quot; não é true nem false</translation>
    </message>
    <message>
        <source>a picture has no path</source>
        <translation>uma imagem não tem caminho</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a difficulty</source>
        <translation>&quot;%1&quot; não é uma dificuldade</translation>
    </message>
    <message>
        <source>a difficulty</source>
        <translation>uma dificuldade</translation>
    </message>
    <message>
        <source>not JSON: %1</source>
        <translation>não é JSON: %1</translation>
    </message>
    <message>
        <source>the file is not a JSON object</source>
        <translation>o arquivo não é um objeto JSON</translation>
    </message>
    <message>
        <source>format version %1, not %2</source>
        <translation>versão de formato %1, não %2</translation>
    </message>
    <message>
        <source>no format version</source>
        <translation>sem versão de formato</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture&apos;s hash</source>
        <translation>&quot;%1&quot; não é o hash de uma imagem</translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>uma imagem</translation>
    </message>
    <message>
        <source>more games helped than solved</source>
        <translation>mais jogos com ajuda do que resolvidos</translation>
    </message>
    <message>
        <source>&quot;helped&quot; of a day is not true or false</source>
        <translation>&quot;helped&quot; de um dia não é true nem false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>&quot;%1&quot; não é uma data</translation>
    </message>
    <message>
        <source>a day&apos;s result</source>
        <translation>um resultado do dia</translation>
    </message>
    <message>
        <source>more games from another picture&apos;s code than played</source>
        <translation>mais jogos com código de outra imagem do que jogados</translation>
    </message>
</context>
<context>
    <name>RecordsStore</name>
    <message>
        <source>another copy of the game holds %1</source>
        <translation>outra cópia do jogo está com %1</translation>
    </message>
    <message>
        <source>%1 could not be made: permission denied</source>
        <translation>não foi possível criar %1: permissão negada</translation>
    </message>
    <message>
        <source>%1 could not be made</source>
        <translation>não foi possível criar %1</translation>
    </message>
    <message>
        <source>there is no folder for the game&apos;s data</source>
        <translation>não há pasta para os dados do jogo</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>the records file %1 could not be read (%2); it was moved to %3 and %4.</source>
        <translation>não foi possível ler o arquivo de recordes %1 (%2); ele foi movido para %3 e %4.</translation>
    </message>
    <message>
        <source>the records this game holds were written in its place</source>
        <translation>os recordes desta sessão foram gravados no lugar dele</translation>
    </message>
    <message>
        <source>the game starts with empty records</source>
        <translation>o jogo começa com os recordes vazios</translation>
    </message>
    <message>
        <source>the records file %1 could not be read (%2) nor moved aside; it is left as it is and this game&apos;s records are kept in memory only.</source>
        <translation>não foi possível ler (%2) nem tirar do caminho o arquivo de recordes %1; ele fica como está e os recordes desta sessão ficam só na memória.</translation>
    </message>
    <message>
        <source>the records could not be saved to %1 (%2); they are kept in memory while the game runs and saved after a later game if the file can be written then.</source>
        <translation>não foi possível salvar os recordes em %1 (%2); eles ficam na memória enquanto o jogo estiver aberto e são salvos depois de um jogo seguinte, se o arquivo puder ser gravado então.</translation>
    </message>
</context>
<context>
    <name>RefusalDetails</name>
    <message>
        <source>Turn on Crop to Fit to cut the picture to the shape of the game and play it.</source>
        <translation>Ative Cortar para caber para recortar a imagem no formato do jogo e jogar com ela.</translation>
    </message>
    <message>
        <source>%1: the game reads %2 pictures, named %3. Rename the file if it is one of them.</source>
        <translation>%1: o jogo lê imagens %2, com nomes %3. Renomeie o arquivo se ele for uma delas.</translation>
    </message>
    <message>
        <source>%1: this game area takes pictures from %2 to %3; larger photos of its shape are reduced to it.</source>
        <translation>%1: esta área de jogo aceita imagens de %2 a %3; fotos maiores com o mesmo formato são reduzidas a ela.</translation>
    </message>
    <message>
        <source>%1: this game area takes pictures from %2 to %3; smaller ones are never enlarged.</source>
        <translation>%1: esta área de jogo aceita imagens de %2 a %3; as menores nunca são ampliadas.</translation>
    </message>
    <message>
        <source>Page 2 names the sample size that fits.</source>
        <translation>A página 2 diz qual tamanho de exemplo serve.</translation>
    </message>
    <message>
        <source>%1: a picture needs at least %2 pixels on each side to be played.</source>
        <translation>%1: uma imagem precisa de pelo menos %2 pixels de cada lado para ser jogada.</translation>
    </message>
    <message>
        <source>%1: open a picture within those sizes, or reduce this one in an image editor.</source>
        <translation>%1: abra uma imagem dentro desses tamanhos ou reduza esta num editor de imagens.</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>Daily Puzzle %1</source>
        <translation>Quebra-cabeça do dia %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: gave up after %n move(s) (least %2) in %3</source>
        <translation>
            <numerusform>%1: desistiu após %n movimento (mínimo %2) em %3</numerusform>
            <numerusform>%1: desistiu após %n movimentos (mínimo %2) em %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: solved with help in %n move(s) (least %2) in %3</source>
        <translation>
            <numerusform>%1: resolvido com ajuda em %n movimento (mínimo %2) em %3</numerusform>
            <numerusform>%1: resolvido com ajuda em %n movimentos (mínimo %2) em %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: solved in %n move(s) (least %2) in %3</source>
        <translation>
            <numerusform>%1: resolvido em %n movimento (mínimo %2) em %3</numerusform>
            <numerusform>%1: resolvido em %n movimentos (mínimo %2) em %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Peeks: %1. Hints: %2.</source>
        <translation>Espiadas: %1. Dicas: %2.</translation>
    </message>
    <message>
        <source>Game code: %1</source>
        <translation>Código de jogo: %1</translation>
    </message>
</context>
<context>
    <name>SavedGameJson</name>
    <message>
        <source>%1 is out of range</source>
        <translation>%1 está fora do intervalo</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 não é um objeto</translation>
    </message>
    <message>
        <source>%1 is not a list of %2 numbers</source>
        <translation>%1 não é uma lista de %2 números</translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation>não é um objeto</translation>
    </message>
    <message>
        <source>it is not of version %1</source>
        <translation>não é da versão %1</translation>
    </message>
    <message>
        <source>the picture has no path</source>
        <translation>a imagem não tem caminho</translation>
    </message>
    <message>
        <source>the picture&apos;s hash is not a SHA-256</source>
        <translation>o hash da imagem não é um SHA-256</translation>
    </message>
    <message>
        <source>the picture&apos;s shape is not one of the game&apos;s</source>
        <translation>o formato da imagem não é um dos do jogo</translation>
    </message>
    <message>
        <source>&quot;phase&quot; is neither preview nor play</source>
        <translation>“phase” não é nem preview nem play</translation>
    </message>
    <message>
        <source>&quot;shown&quot; is not true or false</source>
        <translation>“shown” não é nem true nem false</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 não é um número inteiro</translation>
    </message>
    <message>
        <source>%1 is not a list of moves</source>
        <translation>%1 não é uma lista de jogadas</translation>
    </message>
    <message>
        <source>&quot;stripe&quot; is neither row nor column</source>
        <translation>“stripe” não é nem row nem column</translation>
    </message>
    <message>
        <source>&quot;firstLook&quot; is neither scrambled, rowsFirst nor columnsFirst</source>
        <translation>“firstLook” não é nem scrambled, nem rowsFirst, nem columnsFirst</translation>
    </message>
    <message>
        <source>&quot;fingerprint&quot; is not 16 hexadecimal digits</source>
        <translation>&quot;fingerprint&quot; não são 16 dígitos hexadecimais</translation>
    </message>
    <message>
        <source>&quot;daily&quot; is not a date</source>
        <translation>&quot;daily&quot; não é uma data</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not true or false</source>
        <translation>&quot;%1&quot; não é true nem false</translation>
    </message>
</context>
<context>
    <name>SavedGameStore</name>
    <message>
        <source>The saved game %1 could not be read (%2) nor moved aside.</source>
        <translation>Não foi possível ler o jogo salvo %1 (%2) nem colocá-lo de lado.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be read (%2); it was moved to %3.</source>
        <translation>Não foi possível ler o jogo salvo %1 (%2); ele foi movido para %3.</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <translation>não foi possível criar a pasta</translation>
    </message>
    <message>
        <source>the game in progress could not be saved to %1 (%2); it is saved after a later move if the file can be written then.</source>
        <translation>não foi possível salvar o jogo em andamento em %1 (%2); ele será salvo após uma próxima jogada, se o arquivo puder ser gravado.</translation>
    </message>
</context>
<context>
    <name>ScreenDescription</name>
    <message>
        <source>page %1 of 2</source>
        <translation>página %1 de 2</translation>
    </message>
    <message>
        <source>TAMRI: picture refused</source>
        <translation>TAMRI: imagem recusada</translation>
    </message>
    <message>
        <source>The picture cannot be played on this screen; the message at the bottom says why. Open another picture with Control O, or press Escape for the home page.</source>
        <translation>A imagem não pode ser jogada nesta tela; a mensagem embaixo diz por quê. Abra outra imagem com Control O ou pressione Escape para ir à página inicial.</translation>
    </message>
    <message>
        <source>TAMRI: preview</source>
        <translation>TAMRI: prévia</translation>
    </message>
    <message>
        <source>The new picture is shown whole for three seconds; then its stripes are scrambled.</source>
        <translation>A nova imagem aparece inteira por três segundos; depois as faixas dela são embaralhadas.</translation>
    </message>
    <message>
        <source>TAMRI: instructions, %1, during a game</source>
        <translation>TAMRI: instruções, %1, durante um jogo</translation>
    </message>
    <message>
        <source>Page Down or Page Up turns the page; Space goes back to the game.</source>
        <translation>Page Down ou Page Up vira a página; Espaço volta ao jogo.</translation>
    </message>
    <message>
        <source>TAMRI: home page, %1, difficulty %2</source>
        <translation>TAMRI: página inicial, %1, dificuldade %2</translation>
    </message>
    <message>
        <source>Page Down or Page Up turns the page. D changes the difficulty. Control O opens a picture.</source>
        <translation>Page Down ou Page Up vira a página. D muda a dificuldade. Control O abre uma imagem.</translation>
    </message>
    <message numerus="yes">
        <source>TAMRI: playing at %1, %n move(s)</source>
        <translation>
            <numerusform>TAMRI: jogando no %1, %n jogada</numerusform>
            <numerusform>TAMRI: jogando no %1, %n jogadas</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole picture is shown while the look key or the right button is held.</source>
        <translation>A imagem inteira aparece enquanto a tecla de espiar ou o botão direito estiver pressionado.</translation>
    </message>
    <message>
        <source>Put the picture back by turning its stripes: the arrow keys move the cell, Q, E, Z and C turn its stripes, P held shows the whole picture, End gives up.</source>
        <translation>Remonte a imagem girando as faixas: as setas movem a célula, Q, E, Z e C giram as faixas dela, P pressionado mostra a imagem inteira, End desiste.</translation>
    </message>
    <message>
        <source>TAMRI: game over, %1</source>
        <translation>TAMRI: fim de jogo, %1</translation>
    </message>
    <message>
        <source>F2 shows the summary again; F1 shows the home page; Control O opens a picture.</source>
        <translation>F2 mostra o resumo de novo; F1 mostra a página inicial; Control O abre uma imagem.</translation>
    </message>
    <message>
        <source>F1 shows the home page; Control O opens a picture.</source>
        <translation>F1 mostra a página inicial; Control O abre uma imagem.</translation>
    </message>
    <message>
        <source>toward the upper left (Q)</source>
        <translation>para cima à esquerda (Q)</translation>
    </message>
    <message>
        <source>toward the lower right (C)</source>
        <translation>para baixo à direita (C)</translation>
    </message>
    <message>
        <source>toward the lower left (Z)</source>
        <translation>para baixo à esquerda (Z)</translation>
    </message>
    <message>
        <source>toward the upper right (E)</source>
        <translation>para cima à direita (E)</translation>
    </message>
    <message>
        <source>Hint: the lit stripe is out of place. H again shows which way it turns.</source>
        <translation>Dica: a faixa destacada está fora do lugar. Outro H mostra para que lado ela gira.</translation>
    </message>
    <message>
        <source>Hint: the lit stripe turns %1. H again makes the move.</source>
        <translation>Dica: a faixa destacada gira %1. Outro H faz a jogada.</translation>
    </message>
    <message>
        <source>, hint level %1</source>
        <translation>, dica de nível %1</translation>
    </message>
    <message>
        <source>TAMRI: paused</source>
        <translation>TAMRI: pausado</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings file %1 could not be read; it was moved to %2 and the game starts with an empty recent-file list.</source>
        <translation>não foi possível ler o arquivo de configurações %1; ele foi movido para %2 e o jogo começa com a lista de arquivos recentes vazia.</translation>
    </message>
    <message>
        <source>the settings file %1 could not be read; the game starts with an empty recent-file list.</source>
        <translation>não foi possível ler o arquivo de configurações %1; o jogo começa com a lista de arquivos recentes vazia.</translation>
    </message>
</context>
<context>
    <name>ShellCommands</name>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>As entradas do registro do sistema foram removidas e o arquivo INI (se havia) foi apagado.</translation>
    </message>
    <message>
        <source>Not all of the system registry entries (or INI file) were removed.</source>
        <translation>Nem todas as entradas do registro do sistema (ou o arquivo INI) foram removidas.</translation>
    </message>
    <message>
        <source>no printer is installed, so nothing was printed.</source>
        <translation>não há impressora instalada, então nada foi impresso.</translation>
    </message>
    <message>
        <source>there is no printer named &apos;%1&apos;, so nothing was printed.</source>
        <translation>não há impressora chamada &quot;%1&quot;, então nada foi impresso.</translation>
    </message>
    <message>
        <source>the printer &apos;%1&apos; could not be started.</source>
        <translation>não foi possível iniciar a impressora &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>DONE!</source>
        <translation>CONSEGUIU!</translation>
    </message>
    <message>
        <source>QUIT!</source>
        <translation>DESISTIU!</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Pontuação: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Points Per Minute Is A New Record For You!</source>
        <translation>
            <numerusform>%n ponto por minuto é um novo recorde para você!</numerusform>
            <numerusform>%n pontos por minuto é um novo recorde para você!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Points Per Minute Is A New Low For You</source>
        <translation>
            <numerusform>%n ponto por minuto é a sua nova marca mais baixa</numerusform>
            <numerusform>%n pontos por minuto é a sua nova marca mais baixa</numerusform>
        </translation>
    </message>
    <message>
        <source>Your High Record Is: %1 And Your Low Record Is: %2</source>
        <translation>Seu recorde máximo: %1 e seu recorde mínimo: %2</translation>
    </message>
    <message>
        <source>Up from: %1</source>
        <translation>Subiu de: %1</translation>
    </message>
    <message>
        <source>Down from: %1</source>
        <translation>Caiu de: %1</translation>
    </message>
    <message>
        <source>Same as before </source>
        <translation>Igual a antes</translation>
    </message>
    <message numerus="yes">
        <source>You Have Been On For: %n Minute(s)</source>
        <translation>
            <numerusform>Você está jogando há: %n minuto</numerusform>
            <numerusform>Você está jogando há: %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You Have Played: %n Game(s)</source>
        <translation>
            <numerusform>Você jogou: %n jogo</numerusform>
            <numerusform>Você jogou: %n jogos</numerusform>
        </translation>
    </message>
    <message>
        <source>Your Cumulative Score Is: %1</source>
        <translation>Sua pontuação acumulada: %1</translation>
    </message>
    <message numerus="yes">
        <source>Your Performance Is: %n Points Per Minute</source>
        <translation>
            <numerusform>Seu desempenho: %n ponto por minuto</numerusform>
            <numerusform>Seu desempenho: %n pontos por minuto</numerusform>
        </translation>
    </message>
    <message>
        <source>After you exit this box, you can select the same picture or another one and then continue playing, or, if you wish to change the difficulty, press F1 and return to the home page so you can do that, or, press F2 to look at this box again.</source>
        <translation>Depois de fechar esta janela, você pode escolher a mesma imagem ou outra e continuar jogando; para mudar a dificuldade, pressione F1 e volte à página inicial; ou pressione F2 para ver esta janela de novo.</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>Looks At The Picture: %1</source>
        <translation>Espiadas na imagem: %1</translation>
    </message>
    <message>
        <source>Not Solved Yet</source>
        <translation>Ainda não resolvida</translation>
    </message>
    <message numerus="yes">
        <source>%n Points</source>
        <translation>
            <numerusform>%n ponto</numerusform>
            <numerusform>%n pontos</numerusform>
        </translation>
    </message>
    <message>
        <source>Best For This Picture At %1: %2</source>
        <translation>Melhor desta imagem no %1: %2</translation>
    </message>
    <message>
        <source>Hints Used: %1</source>
        <translation>Dicas usadas: %1</translation>
    </message>
    <message>
        <source>Solved With Help: No Best Is Set</source>
        <translation>Resolvida com ajuda: nenhum recorde definido</translation>
    </message>
    <message>
        <source>None Without Help Yet</source>
        <translation>Nenhum sem ajuda ainda</translation>
    </message>
</context>
<context>
    <name>TitleText</name>
    <message>
        <source>%1 -- %2 -- Version %3</source>
        <translation>%1 -- %2 -- Versão %3</translation>
    </message>
    <message>
        <source>Daily Puzzle %1</source>
        <translation>Quebra-cabeça do dia %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Try &apos;tamri --help&apos; for more information.</source>
        <translation>Tente &quot;tamri --help&quot; para mais informações.</translation>
    </message>
</context>
<context>
    <name>tamri::CAboutDlg</name>
    <message>
        <source>TAMRI Version %1</source>
        <translation>TAMRI versão %1</translation>
    </message>
    <message>
        <source>To view the instructions or to change the difficulty,  press F1. To print the instructions, press Ctrl and P. To quit a game, press the End key. To exit, press Alt and F4. </source>
        <translation>Para ver as instruções ou mudar a dificuldade, pressione F1. Para imprimir as instruções, pressione Ctrl e P. Para desistir de um jogo, pressione a tecla End. Para sair, pressione Alt e F4.</translation>
    </message>
    <message>
        <source>Release %1. TAMRI is free software: you may share and change it under the GNU General Public License, version 3 or (at your option) any later version. It comes with no warranty.</source>
        <translation>Lançamento %1. O TAMRI é software livre: você pode compartilhá-lo e modificá-lo sob a GNU General Public License, versão 3 ou (a seu critério) qualquer versão posterior. Ele vem sem nenhuma garantia.</translation>
    </message>
    <message>
        <source>About TAMRI</source>
        <translation>Sobre o TAMRI</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tamri::CMainFrame</name>
    <message>
        <source>TAMRI - Untitled</source>
        <translation>TAMRI - Sem título</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimir...	Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Records...	Ctrl+R</source>
        <translation>&amp;Recordes...	Ctrl+R</translation>
    </message>
    <message>
        <source>Picture S&amp;hape</source>
        <translation>&amp;Formato da imagem</translation>
    </message>
    <message>
        <source>Show &amp;Whole</source>
        <translation>&amp;Mostrar inteira</translation>
    </message>
    <message>
        <source>&amp;Crop to Fit</source>
        <translation>&amp;Cortar para caber</translation>
    </message>
    <message>
        <source>&amp;Only Pictures That Fit</source>
        <translation>&amp;Somente imagens que cabem</translation>
    </message>
    <message>
        <source>&amp;Sound	Ctrl+M</source>
        <translation>So&amp;m	Ctrl+M</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Arquivo recente</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About TAMRI...</source>
        <translation>&amp;Sobre o TAMRI...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The instructions could not be printed.</source>
        <translation>Não foi possível imprimir as instruções.</translation>
    </message>
    <message>
        <source>&amp;Full Screen	F11</source>
        <translation>&amp;Tela cheia	F11</translation>
    </message>
    <message>
        <source>The saved game could not be resumed: %1 is gone or cannot be read.</source>
        <translation>Não foi possível retomar o jogo salvo: %1 não existe mais ou não pode ser lido.</translation>
    </message>
    <message>
        <source>The saved game could not be resumed: %1 has changed.</source>
        <translation>Não foi possível retomar o jogo salvo: %1 foi alterado.</translation>
    </message>
    <message>
        <source>The saved game could not be resumed: %1 can no longer be played.</source>
        <translation>Não foi possível retomar o jogo salvo: %1 não pode mais ser jogado.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Hint	H</source>
        <translation>&amp;Dica	H</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>Des&amp;fazer	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Shift+Z</source>
        <translation>&amp;Refazer	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>&amp;Copy Game Code	Ctrl+Shift+C</source>
        <translation>&amp;Copiar código de jogo	Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;Play a Code...	Ctrl+Shift+V</source>
        <translation>&amp;Jogar um código...	Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>&amp;Daily Puzzle	Ctrl+D</source>
        <translation>&amp;Quebra-cabeça do dia	Ctrl+D</translation>
    </message>
    <message>
        <source>This game code was made for another picture: the game is dealt on yours, and the records mark it.</source>
        <translation>Este código de jogo foi feito para outra imagem: o jogo é embaralhado na sua, e os recordes registram isso.</translation>
    </message>
    <message>
        <source>There is no game to copy the code of yet: open a picture first.</source>
        <translation>Ainda não há jogo cujo código copiar: abra uma imagem primeiro.</translation>
    </message>
    <message>
        <source>The game code %1 is on the clipboard.</source>
        <translation>O código de jogo %1 está na área de transferência.</translation>
    </message>
    <message>
        <source>Play a Code</source>
        <translation>Jogar um código</translation>
    </message>
    <message>
        <source>The game code, as it was passed on to you:</source>
        <translation>O código de jogo, do jeito que foi passado para você:</translation>
    </message>
    <message>
        <source>The daily puzzle&apos;s picture is not there for this game area: the sample pictures are missing, or the window is too small for all of them.</source>
        <translation>A imagem do quebra-cabeça do dia não está disponível para esta área de jogo: faltam as imagens de exemplo, ou a janela é pequena demais para todas.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Aparência</translation>
    </message>
    <message>
        <source>Follow the &amp;Desktop</source>
        <translation>Como a área de &amp;trabalho</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clássico</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Escuro</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>Alto co&amp;ntraste</translation>
    </message>
    <message>
        <source>Choose a Pict&amp;ure...</source>
        <translation>&amp;Escolher uma imagem...</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>Give Up This Game</source>
        <translation>Desistir deste jogo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>tamri::CSummaryDlg</name>
    <message>
        <source>Exit</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Copiar resultado</translation>
    </message>
    <message>
        <source>Puts a short text of this game&apos;s result and its game code on the clipboard, to share.</source>
        <translation>Coloca na área de transferência um texto curto com o resultado deste jogo e o código de jogo, para compartilhar.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>tamri::CTAMRIView</name>
    <message>
        <source>The file you selected does not have the .bmp extension. Select a file with the correct extension and try again.</source>
        <translation>O arquivo escolhido não tem a extensão .bmp. Escolha um arquivo com a extensão certa e tente de novo.</translation>
    </message>
    <message>
        <source>The image you want is too big. Select a smaller image or set your display to a larger size and try again.</source>
        <translation>A imagem que você quer é grande demais. Escolha uma menor ou aumente o tamanho da tela e tente de novo.</translation>
    </message>
    <message>
        <source>The image you want is too small. Select a bigger image or set your display to a smaller size and try again.</source>
        <translation>A imagem que você quer é pequena demais. Escolha uma maior ou diminua o tamanho da tela e tente de novo.</translation>
    </message>
    <message>
        <source>This picture&apos;s size is outside what the game reads: 50 to 4800 pixels wide and 40 to 4000 high.</source>
        <translation>O tamanho desta imagem está fora do que o jogo lê: de 50 a 4800 pixels de largura e de 40 a 4000 de altura.</translation>
    </message>
    <message>
        <source>TAMRI: window too small</source>
        <translation>TAMRI: janela pequena demais</translation>
    </message>
    <message>
        <source>The window is too small for the game. Make it larger to go on playing.</source>
        <translation>A janela é pequena demais para o jogo. Aumente-a para continuar jogando.</translation>
    </message>
    <message>
        <source>, resumed</source>
        <translation>, retomado</translation>
    </message>
    <message>
        <source>The game was resumed where it was left. </source>
        <translation>O jogo foi retomado de onde parou. </translation>
    </message>
</context>
<context>
    <name>tamri::PictureChooser</name>
    <message>
        <source>Choose a Picture</source>
        <translation>Escolher uma imagem</translation>
    </message>
</context>
<context>
    <name>tamri::RecordsWindow</name>
    <message>
        <source>%1: %2 played, %3 solved</source>
        <translation>%1: %2 jogados, %3 resolvidos</translation>
    </message>
    <message>
        <source>, once without a peek</source>
        <translation>, alguma vez sem espiar</translation>
    </message>
    <message>
        <source>, always with a peek</source>
        <translation>, sempre espiando</translation>
    </message>
    <message>
        <source>No games recorded yet.</source>
        <translation>Nenhum jogo registrado ainda.</translation>
    </message>
    <message>
        <source>Games played: %1     Solved: %2     Time played: %3</source>
        <translation>Jogos: %1     Resolvidos: %2     Tempo de jogo: %3</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resolvidos</translation>
    </message>
    <message>
        <source>%1
score</source>
        <translation>%1
pontos</translation>
    </message>
    <message>
        <source>%1
moves</source>
        <translation>%1
jogadas</translation>
    </message>
    <message>
        <source>%1
time</source>
        <translation>%1
tempo</translation>
    </message>
    <message>
        <source>TAMRI Records</source>
        <translation>Recordes do TAMRI</translation>
    </message>
    <message>
        <source>Records per picture</source>
        <translation>Recordes por imagem</translation>
    </message>
    <message>
        <source>A score in bold: solved at least once without a peek at that difficulty.</source>
        <translation>Pontuação em negrito: resolvida pelo menos uma vez sem espiar nessa dificuldade.</translation>
    </message>
    <message>
        <source>Clear Records...</source>
        <translation>Apagar recordes...</translation>
    </message>
    <message>
        <source>Clear all records?

The bests of every picture and the lifetime totals are deleted for good.</source>
        <translation>Apagar todos os recordes?

Os melhores resultados de cada imagem e os totais de sempre são apagados para sempre.</translation>
    </message>
    <message>
        <source>, %1 helped</source>
        <translation>, %1 com ajuda</translation>
    </message>
    <message>
        <source>, always with a peek or a hint&apos;s move</source>
        <translation>, sempre espiando ou com uma jogada de uma dica</translation>
    </message>
    <message>
        <source>Helped: %1     Hints used: %2</source>
        <translation>Com ajuda: %1     Dicas usadas: %2</translation>
    </message>
    <message>
        <source>Helped</source>
        <translation>Com ajuda</translation>
    </message>
    <message>
        <source>Helped: solved with a move a hint made. Such a solve counts as solved, but sets no best and no bold score.</source>
        <translation>Com ajuda: resolvido com uma jogada feita por uma dica. Conta como resolvido, mas não define recorde nem pontuação em negrito.</translation>
    </message>
    <message>
        <source>Played from another picture&apos;s code: %1</source>
        <translation>Jogados com código de outra imagem: %1</translation>
    </message>
    <message>
        <source>Daily puzzles solved: %1     Days in a row now: %2     Most days in a row: %3</source>
        <translation>Quebra-cabeças do dia resolvidos: %1     Dias seguidos agora: %2     Recorde de dias seguidos: %3</translation>
    </message>
</context>
</TS>
