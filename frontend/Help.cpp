#include "frontend/Help.h"

#include <array>

namespace {

using TKind = THelpBlock::TKind;

// In UTF-8, as every text the program shows. The examples are the program's
// own lines (the comparison's) and files it reads as shown; the page's tests
// open the files and compare the lines with gauss-console's.
constexpr std::array Blocks{
    THelpBlock{TKind::Heading, "Uma execução", {}},
    THelpBlock{TKind::Paragraph,
               "“Executar” pede a ordem n do sistema A·x = b (de 1 a 50), depois cada coeficiente de A, linha por "
               "linha, e cada valor de b, uma pergunta de cada vez. Cada valor lido aparece no painel; depois vêm o "
               "sistema reduzido pela eliminação de Gauss com troca de linhas e, por fim, a solução x ou o veredito. "
               "“Limpar” esvazia o painel.",
               {}},
    THelpBlock{TKind::Paragraph,
               "Numa pergunta, digite o valor e tecle Enter. Esc (ou “Cancel”) desiste: a resposta é vazia, e a "
               "execução termina ali com a sua mensagem de erro; o que já foi escrito fica no painel. Os números usam "
               "o separador decimal das configurações regionais: 1,5 em português, 1.5 em inglês.",
               {}},
    THelpBlock{TKind::Heading, "Colar", {}},
    THelpBlock{TKind::Paragraph,
               "Um bloco colado numa pergunta (copiado de uma planilha, por exemplo) responde a ela e às perguntas "
               "seguintes. As linhas vêm das quebras de linha, e os valores de uma linha são as células entre "
               "tabulações ou, sem tabulação, os textos entre espaços; uma célula vazia é uma resposta vazia. Na "
               "pergunta da ordem, n linhas de n + 1 valores, com ou sem uma linha com n antes, são a matriz "
               "aumentada [A|b]. Para x + 2y = 5, 3x + 4y = 6, cole na primeira pergunta:",
               {}},
    THelpBlock{TKind::Example, "2\n1 2 5\n3 4 6", "HelpPaste"},
    THelpBlock{TKind::Heading, "Abrir um sistema... e Salvar a transcrição...", {}},
    THelpBlock{TKind::Paragraph,
               "“Abrir um sistema...” (Ctrl+O) lê um sistema de um arquivo de texto em UTF-8 de até 1 MiB como se ele "
               "fosse colado na pergunta da ordem; soltar um arquivo na janela faz o mesmo. Um arquivo .csv é lido "
               "como uma planilha o grava, com o separador de colunas do próprio arquivo: “;”, a tabulação ou “,” "
               "(como o LibreOffice e o Gnumeric o gravam, 1,\"0,5\",5); um arquivo que não é texto, como UTF-16, é "
               "recusado. O sistema x[1] + 0,5·x[2] = 5, 3·x[1] + 4·x[2] = 6, com a vírgula decimal:",
               {}},
    THelpBlock{TKind::Example, "1;0,5;5\n3;4;6", "HelpCsvComma"},
    THelpBlock{TKind::Paragraph, "e com o ponto decimal:", {}},
    THelpBlock{TKind::Example, "1,0.5,5\n3,4,6", "HelpCsvPoint"},
    THelpBlock{TKind::Paragraph,
               "“Salvar a transcrição...” (Ctrl+S) grava todo o texto do painel, em UTF-8, num arquivo que você "
               "escolhe (gauss.txt é o nome sugerido; a página baixa o arquivo com esse nome). Se a gravação falhar, "
               "uma mensagem diz por quê, e o que havia no arquivo fica como estava.",
               {}},
    THelpBlock{TKind::Heading, "Mostrar as etapas", {}},
    THelpBlock{TKind::Paragraph,
               "Um item do menu do painel, desligado quando o programa começa. Ligado, a partir da execução seguinte a "
               "transcrição mostra cada troca de linhas e cada operação de linha da eliminação, com os algarismos da "
               "própria execução, logo depois da última linha de b.",
               {}},
    THelpBlock{TKind::Heading, "Comparar com a aritmética exata", {}},
    THelpBlock{TKind::Paragraph,
               "Outro item do menu, também desligado no começo. Ligado, cada execução que termina com uma solução ou um "
               "veredito é seguida do que a aritmética exata, sem arredondamento, dá para o sistema com os valores "
               "como foram digitados (0,1 é um décimo, não o binário mais próximo dele): a solução ou o veredito; e, "
               "quando as duas dão uma solução, o erro de cada x calculado (calculado − exato), ou, quando os "
               "resultados diferem, que o arredondamento o mudou. Para A = [[1, 2, 3], [4, 5, 6], [7, 8, 9]] e "
               "b = [6, 15, 24], a execução termina com “Sistema incompativel.”, porque o arredondamento deixa um "
               "resto em b[3], e segue:",
               {}},
    THelpBlock{TKind::Example,
               "Em aritmética exata, com os valores digitados:\nSistema compativel e indeterminado. \nO arredondamento "
               "mudou o resultado.",
               "HelpExample"},
    THelpBlock{TKind::Paragraph,
               "Num sistema grande a comparação pode levar um instante; o programa continua respondendo, e “Limpar” ou "
               "“Executar” antes disso descartam a comparação.",
               {}},
    THelpBlock{TKind::Heading, "Opções da eliminação...", {}},
    THelpBlock{TKind::Paragraph,
               "Este item do menu abre um diálogo que escolhe a aritmética e o pivoteamento das execuções seguintes; a "
               "escolha vale até o programa terminar (nada é guardado). A aritmética: estendida x87, guardada em "
               "binary64 (o padrão: cada conta com 64 bits de significando, arredondada para binary64 quando é "
               "guardada); binary64 em cada operação; ou decimal, com t algarismos significativos (de 2 a 15), com "
               "arredondamento ou truncamento. O pivoteamento: por pares (o padrão: cada linha abaixo do pivô é "
               "comparada com a linha do pivô e trocada com ela quando é maior), parcial, parcial com escala, total ou "
               "nenhum. No terminal, gauss-console faz o mesmo com --binary64, --digits T, --chop e --pivoting (pares, "
               "parcial, escala, total ou nenhum).",
               {}},
    THelpBlock{TKind::Paragraph,
               "Um exercício clássico: “0,004 x1 + 15,73 x2 = 15,77; 0,423 x1 - 24,72 x2 = -20,49”, com 4 algarismos "
               "e arredondamento. Sem pivoteamento, x[1]= 12,50 e x[2]= 0,9994; com o pivoteamento parcial, "
               "x[1]= 10,00 e x[2]= 1,000.",
               {}},
    THelpBlock{TKind::Heading, "Teclas", {}},
    THelpBlock{TKind::Paragraph,
               "Tab passa entre o painel e os botões; Enter ou a barra de espaço aperta o botão que tem o foco. O menu "
               "do painel abre com o botão direito do mouse, a tecla de menu, Shift+F10 ou um toque longo. De qualquer "
               "ponto da janela, Ctrl+O abre um sistema, Ctrl+S salva a transcrição e F1 mostra esta ajuda (numa "
               "janela própria, que Esc fecha; na página, nesta seção). Numa pergunta, a tecla decimal do teclado "
               "numérico digita o separador decimal, e Ctrl+V cola.",
               {}},
};

void AppendEscaped(std::string& html, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '&': html += "&amp;"; break;
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        case '"': html += "&quot;"; break;
        default: html += c;
        }
    }
}

} // namespace

std::span<const THelpBlock> HelpBlocks() { return Blocks; }

std::string HelpPlainText(std::span<const THelpBlock> blocks, std::string_view lineEnd)
{
    std::string text;
    for (const THelpBlock& block : blocks) {
        if (!text.empty())
            text += lineEnd;
        if (block.kind != TKind::Example) {
            text.append(block.text).append(lineEnd);
            continue;
        }
        for (std::string_view rest = block.text;;) {
            const std::size_t end = rest.find('\n');
            text.append("    ").append(rest.substr(0, end)).append(lineEnd);
            if (end == std::string_view::npos)
                break;
            rest.remove_prefix(end + 1);
        }
    }
    return text;
}

std::string HelpHtml(std::span<const THelpBlock> blocks)
{
    std::string html;
    for (const THelpBlock& block : blocks) {
        switch (block.kind) {
        case TKind::Heading:
            html += "<h3>";
            AppendEscaped(html, block.text);
            html += "</h3>\n";
            break;
        case TKind::Paragraph:
            html += "<p>";
            AppendEscaped(html, block.text);
            html += "</p>\n";
            break;
        case TKind::Example:
            html += "<pre";
            if (!block.id.empty()) {
                html += " id=\"";
                AppendEscaped(html, block.id);
                html += '"';
            }
            html += '>';
            AppendEscaped(html, block.text);
            html += "\n</pre>\n";
            break;
        }
    }
    return html;
}

std::string HelpPlainText(std::string_view lineEnd) { return HelpPlainText(Blocks, lineEnd); }

std::string HelpHtml() { return HelpHtml(Blocks); }
